# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of the browser edition for the README, taken in headless Chromium: the page
after the example match at a desktop width, its search inspector on a 1366 x 768 laptop,
its "Comparar" view on the attackers' example, a step of step-by-step mode beside the
inspector on that laptop, and the page and its zoomed inspector on a 360-pixel-wide phone.
usage: python3 docs/captura_web.py  (after bash scripts/web.sh --sem-servir)"""
import os
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "tests", "web"))
import chromium_local  # noqa: E402  (found through the line above)
SITE = os.path.join(RAIZ, "build", "web", "site")
DOCS = os.path.join(RAIZ, "docs")


def espera(condicao):
    chromium_local.espera(condicao, 120)


def navegador():
    return chromium_local.abre(chromium_local.opcoes("--hide-scrollbars"))


def joga_exemplo(b, endereco, exemplo="exemplo_dois_adversarios.txt",
                 opcoes="rastro-robo&rastro-bola&rastro-adversario", passos=0):
    """An example (the worked one with the trails on), played at the top speed to its end,
    or in step-by-step mode to the given step."""
    b.get(endereco + "?semente=42&" + opcoes)
    espera(lambda: b.execute_script("return document.body.dataset.pronto"))
    Select(b.find_element(By.ID, "exemplos")).select_by_value(exemplo)
    b.find_element(By.ID, "BtnExemplo").click()
    espera(lambda: b.find_element(By.ID, "Memo1").get_property("value") != "")
    b.execute_script("const v = document.getElementById('ScrollBarVelocidade');"
                     "v.value = v.min; v.dispatchEvent(new Event('input'));")
    b.find_element(By.ID, "BStart").click()
    for _ in range(passos + 1):
        espera(lambda: b.find_element(By.ID, "mensagem").get_property("open"))
        if _ < passos:
            b.find_element(By.ID, "mensagem-ok").click()
    b.execute_script("document.activeElement.blur()")


def vinte_e_cinco_escolhas(b):
    """The chosen search from its first pick, 25 picks on."""
    b.find_element(By.ID, "primeira").click()
    for _ in range(25):
        b.find_element(By.ID, "proxima").click()


def captura(b, largura, nome, celular=False):
    b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": largura, "height": 800, "deviceScaleFactor": 1, "mobile": celular})
    altura = b.execute_script("return document.documentElement.scrollHeight")
    b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": largura, "height": min(altura, 1400), "deviceScaleFactor": 1, "mobile": celular})
    caminho = os.path.join(DOCS, nome)
    b.save_screenshot(caminho)
    print(caminho)


def main():
    servico = chromium_local.servidor(SITE)
    endereco = f"http://127.0.0.1:{servico.server_address[1]}/"
    b = navegador()
    try:
        b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False})
        joga_exemplo(b, endereco)
        captura(b, 1280, "web.png")
        b.find_element(By.ID, "mensagem-ok").click()
        b.find_element(By.ID, "BtnInspetor").click()
        # A laptop's screen; the inspector opens on the last search, made while the ball flies.
        b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 1366, "height": 768, "deviceScaleFactor": 1, "mobile": False})
        vinte_e_cinco_escolhas(b)
        b.execute_script("scrollTo(0, 0); document.activeElement.blur()")  # beside the field, at the top
        caminho = os.path.join(DOCS, "web_inspetor.png")
        b.save_screenshot(caminho)
        print(caminho)
        # The attackers' search where Manhattan's route is longer and the planner
        # without time would meet an opponent.
        joga_exemplo(b, endereco, "adversarios_atacantes.txt", "ataque")
        b.find_element(By.ID, "mensagem-ok").click()
        b.find_element(By.ID, "BtnInspetor").click()
        linha = b.find_elements(By.CSS_SELECTOR, "#buscas tbody tr")[3]
        b.execute_script("arguments[0].scrollIntoView({block: 'center'})", linha)
        linha.click()
        b.find_element(By.ID, "BtnComparar").click()
        espera(lambda: b.find_elements(By.CSS_SELECTOR, "#comparacoes figure"))
        b.execute_script("document.getElementById('comparar').scrollIntoView()")
        caminho = os.path.join(DOCS, "web_comparar.png")
        b.save_screenshot(caminho)
        print(caminho)
        # A laptop's window: 1366 x 768 leaves the page some 1366 x 625.
        b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 1366, "height": 625, "deviceScaleFactor": 1, "mobile": False})
        joga_exemplo(b, endereco, opcoes="passo-a-passo", passos=5)
        b.find_element(By.ID, "BtnInspetor").click()
        b.execute_script("scrollTo(0, 0); document.activeElement.blur()")
        caminho = os.path.join(DOCS, "web_passo_a_passo.png")
        b.save_screenshot(caminho)
        print(caminho)
        b.find_element(By.ID, "BtnFim").click()
        b.find_element(By.ID, "mensagem-ok").click()
        b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 360, "height": 800, "deviceScaleFactor": 1, "mobile": True})
        joga_exemplo(b, endereco)
        captura(b, 360, "web_celular.png", celular=True)
        # Its inspector, zoomed until every node shows its F.
        b.find_element(By.ID, "mensagem-ok").click()
        b.find_element(By.ID, "BtnInspetor").click()
        b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
        vinte_e_cinco_escolhas(b)
        for _ in range(3):
            b.find_element(By.ID, "zoom-mais").click()
        b.execute_script("document.getElementById('inspetor-campo').scrollIntoView(); document.activeElement.blur()")
        caminho = os.path.join(DOCS, "web_celular_inspetor.png")
        b.save_screenshot(caminho)
        print(caminho)
    finally:
        b.quit()
        servico.shutdown()


if __name__ == "__main__":
    main()
