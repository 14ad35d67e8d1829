# SPDX-License-Identifier: GPL-3.0-or-later
"""Pictures of the page's "Exercícios" in headless Chromium: a question, its feedback
after a wrong answer and the final score, at 1366 x 768 and on a 360-pixel-wide phone,
under build/capturas/; with --docs, the feedback on the laptop and the question on the
phone also go to docs/ for the README.
usage: python3 docs/captura_exercicios_web.py [--docs]
(after bash scripts/web.sh --sem-servir and the build of tardomil-sim in build/dev)"""
import os
import shutil
import subprocess
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "tests", "web"))
import chromium_local  # noqa: E402  (found through the line above)
SITE = os.path.join(RAIZ, "build", "web", "site")
SIMULADOR = os.path.join(RAIZ, "build", "dev", "runner", "tardomil-sim")
CAPTURAS = os.path.join(RAIZ, "build", "capturas")
PARA_O_README = {"exercicio_correcao_1366.png": "web_exercicio.png",
                 "exercicio_questao_360.png": "web_exercicio_celular.png"}


def espera(condicao):
    chromium_local.espera(condicao, 120)


def captura(b, largura, altura, celular, nome):
    b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": largura, "height": altura, "deviceScaleFactor": 1, "mobile": celular})
    b.execute_script("document.getElementById('exercicios').scrollIntoView(); document.activeElement.blur()")
    caminho = os.path.join(CAPTURAS, nome)
    b.save_screenshot(caminho)
    print(caminho)


def main():
    os.makedirs(CAPTURAS, exist_ok=True)
    exercicio = os.path.join(tempfile.mkdtemp(), "exercicio.json")
    with open(exercicio, "w", encoding="utf-8") as arquivo:
        arquivo.write(subprocess.run([SIMULADOR, "--exercicio", "3", "--semente", "1000",
                                      os.path.join(RAIZ, "examples", "exemplo_dois_adversarios.txt")],
                                     capture_output=True, check=True, text=True).stdout)
    servico = chromium_local.servidor(SITE)
    b = chromium_local.abre(chromium_local.opcoes("--hide-scrollbars"))
    try:
        for largura, altura, celular in ((1366, 768, False), (360, 1100, True)):
            b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                              {"width": largura, "height": altura, "deviceScaleFactor": 1, "mobile": celular})
            b.get(f"http://127.0.0.1:{servico.server_address[1]}/")
            espera(lambda: b.execute_script("return document.body.dataset.pronto"))
            b.find_element(By.ID, "BtnExercicios").click()
            b.find_element(By.ID, "arquivo-exercicio").send_keys(exercicio)
            espera(lambda: b.find_element(By.ID, "cabecalho-questao").text)
            b.find_element(By.ID, "nome-aluno").send_keys("Ana", Keys.ENTER)
            captura(b, largura, altura, celular, f"exercicio_questao_{largura}.png")
            ActionChains(b).move_to_element(b.find_element(By.ID, "campo-exercicio")).click().perform()
            b.find_element(By.ID, "BtnResponderCelula").click()
            captura(b, largura, altura, celular, f"exercicio_correcao_{largura}.png")
            for _ in range(3):
                b.find_element(By.ID, "BtnProximaQuestao").click()
            captura(b, largura, altura, celular, f"exercicio_final_{largura}.png")
    finally:
        b.quit()
        servico.shutdown()
    if "--docs" in sys.argv[1:]:
        for nome, destino in PARA_O_README.items():
            shutil.copy(os.path.join(CAPTURAS, nome), os.path.join(RAIZ, "docs", destino))


if __name__ == "__main__":
    main()
