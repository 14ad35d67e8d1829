# SPDX-License-Identifier: GPL-3.0-or-later
"""Picks per search of a match, from a trace of tardomil-sim --traco.
usage: python3 escolhas_por_ciclo.py [--texto] TRACE.json [FIGURE.png]
A bar chart with matplotlib (saved to FIGURE.png when given); text without
matplotlib, or with --texto."""
import json
import sys

argumentos = [a for a in sys.argv[1:] if a != "--texto"]
with open(argumentos[0], encoding="utf-8") as arquivo:
    traco = json.load(arquivo)
rotulos = [str(c["ciclo"]) + (" voo" if c["voo"] else "") for c in traco["ciclos"]]
escolhas = [c["busca"]["escolhas"] for c in traco["ciclos"]]


def em_texto():
    maior = max(escolhas + [1])
    for rotulo, n in zip(rotulos, escolhas):
        print(f"{rotulo:>8} {n:>5} " + "#" * round(40 * n / maior))
    print("fim:", traco["fim"])


def em_grafico(plt):
    plt.bar(range(len(escolhas)), escolhas, tick_label=rotulos)
    plt.xlabel("ciclo")
    plt.ylabel("nós escolhidos")
    if len(argumentos) > 1:
        plt.savefig(argumentos[1])
    else:
        plt.show()


if "--texto" in sys.argv:
    em_texto()
else:
    try:
        import matplotlib
        if len(argumentos) > 1:
            matplotlib.use("Agg")
        import matplotlib.pyplot
        em_grafico(matplotlib.pyplot)
    except ImportError:
        em_texto()
