#!/usr/bin/env python3
"""Picks per cycle of a match, from a trace written by tardomil-sim --traco.

    python3 docs/escolhas_por_ciclo.py traco.json [figura.png]
    python3 docs/escolhas_por_ciclo.py --texto traco.json

Draws a bar chart with matplotlib (saved to figura.png when given); without
matplotlib, or with --texto, prints the chart as text.
"""
import json
import sys


def buscas(traco):
    """(label, picks, outcome) for each search, in the order of the match."""
    for ciclo in traco["ciclos"]:
        rotulo = str(ciclo["ciclo"]) + (" voo" if ciclo["voo"] else "")
        yield rotulo, ciclo["busca"]["escolhas"], ciclo["busca"]["resultado"]


def em_texto(linhas):
    maior = max([escolhas for _, escolhas, _ in linhas] + [1])
    for rotulo, escolhas, resultado in linhas:
        barra = "#" * round(40 * escolhas / maior)
        nota = "" if resultado == "rota" else "  sem rota: " + resultado
        print(f"{rotulo:>8} {escolhas:>5} {barra}{nota}")


def em_grafico(linhas, figura):
    import matplotlib
    if figura:
        matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    cores = {"rota": "tab:green", "limite": "tab:red", "esgotada": "tab:purple"}
    plt.bar(range(len(linhas)), [e for _, e, _ in linhas], color=[cores[r] for _, _, r in linhas],
            tick_label=[r for r, _, _ in linhas])
    plt.xlabel("ciclo")
    plt.ylabel("nós escolhidos")
    if figura:
        plt.savefig(figura)
    else:
        plt.show()


def main(argumentos):
    texto = "--texto" in argumentos
    argumentos = [a for a in argumentos if a != "--texto"]
    with open(argumentos[0], encoding="utf-8") as arquivo:
        traco = json.load(arquivo)
    linhas = list(buscas(traco))
    try:
        if not texto:
            em_grafico(linhas, argumentos[1] if len(argumentos) > 1 else None)
            return
    except ImportError:
        pass
    em_texto(linhas)
    print("fim:", traco["fim"])


if __name__ == "__main__":
    main(sys.argv[1:])
