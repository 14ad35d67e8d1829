# SPDX-License-Identifier: GPL-3.0-or-later
"""One example's match at the top speed in headless Chromium: the page renderer's peak
resident memory (read from /proc while the match runs) and the main thread's long tasks
(PerformanceObserver), then the cost of asking for the trace afterwards.
usage: python3 pagina_chromium.py SITE [EXAMPLE [OPTIONS [CHROMIUM-FLAG...]]]
(after bash scripts/web.sh --sem-servir), OPTIONS as a link writes them, e.g.
limite-busca=300000&timeout=1 (with options the trace is not asked for)."""
import os
import re
import sys
import threading
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import chromium_local  # noqa: E402  (found through the line above)

OBSERVA = """
window.longas = [];
new PerformanceObserver((lista) => {
  for (const t of lista.getEntries()) window.longas.push(t.duration);
}).observe({ type: "longtask" });
"""


def rss_dos_renderizadores(perfil):
    """Resident kB of each renderer process of this browser's profile."""
    medidas = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as arquivo:
                linha = arquivo.read().decode(errors="replace")
            if "--type=renderer" not in linha or perfil not in linha:
                continue
            with open(f"/proc/{pid}/status") as arquivo:
                for campo in arquivo:
                    if campo.startswith("VmRSS:"):
                        medidas.append(int(campo.split()[1]))
        except OSError:
            pass
    return medidas


def espera(condicao):
    chromium_local.espera(condicao, 600)


def main():
    site = sys.argv[1]
    exemplo = sys.argv[2] if len(sys.argv) > 2 else "chute_bloqueado.txt"
    consulta = "&" + sys.argv[3] if len(sys.argv) > 3 else ""
    servico = chromium_local.servidor(site)
    opcoes = chromium_local.opcoes("--window-size=1366,768", "--enable-precise-memory-info", *sys.argv[4:])
    perfil = next(a for a in opcoes.arguments if a.startswith("--user-data-dir="))
    b = chromium_local.abre(opcoes)
    try:
        b.get(f"http://127.0.0.1:{servico.server_address[1]}/?semente=42{consulta}")
        espera(lambda: b.execute_script("return document.body.dataset.pronto"))
        Select(b.find_element(By.ID, "exemplos")).select_by_value(exemplo)
        for botao in b.find_elements(By.ID, "BtnExemplo"):
            botao.click()
        espera(lambda: b.find_element(By.ID, "Memo1").get_property("value") != "")
        espera(lambda: not b.execute_script("return window.tardomil.emCurso()"))
        b.execute_script("const v = document.getElementById('ScrollBarVelocidade');"
                         "v.value = v.min; v.dispatchEvent(new Event('input'));")
        b.execute_script(OBSERVA)
        heap = "return performance.memory.usedJSHeapSize / 1048576"
        heap_antes = b.execute_script(heap)
        antes = max(rss_dos_renderizadores(perfil))
        pico = [antes]
        parar = threading.Event()

        def vigia():
            while not parar.is_set():
                pico[0] = max([pico[0], *rss_dos_renderizadores(perfil)])
                time.sleep(0.02)

        vigilante = threading.Thread(target=vigia)
        vigilante.start()
        inicio = time.monotonic()
        b.find_element(By.ID, "BStart").click()
        espera(lambda: re.search("Fim de Jogo|GOO|Goleiro", b.find_element(By.ID, "mensagem-texto").text))
        b.find_element(By.ID, "mensagem-ok").click()
        espera(lambda: not b.execute_script("return window.tardomil.emCurso()"))
        duracao = time.monotonic() - inicio
        time.sleep(0.5)
        parar.set()
        vigilante.join()
        longas = b.execute_script("return window.longas")
        heap_depois = b.execute_script(heap)
        print(f"exemplo {exemplo}, partida na velocidade máxima: {duracao:.1f} s")
        print(f"renderizador: {antes / 1024:.0f} MB antes da partida, pico de {pico[0] / 1024:.0f} MB")
        print(f"heap do JavaScript: {heap_antes:.0f} MB antes, {heap_depois:.0f} MB depois")
        print(f"tarefas longas na partida: {len(longas)}, a maior {max(longas, default=0):.0f} ms")
        if consulta:
            return  # a match with other options may make a trace too large to ask for
        b.execute_script("window.longas = []; setTimeout(() => {"
                         "window.tamanhoDoTraco = window.tardomil.traco().length; }, 0);")
        espera(lambda: b.execute_script("return window.tamanhoDoTraco !== undefined"))
        time.sleep(0.5)
        longas_traco = b.execute_script("return window.longas")
        tamanho = b.execute_script("return window.tamanhoDoTraco")
        print(f"traço pedido depois: {tamanho} caracteres, tarefa de {max(longas_traco, default=0):.0f} ms")
    finally:
        b.quit()
        servico.shutdown()


if __name__ == "__main__":
    main()
