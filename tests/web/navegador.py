# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser: Debian's Chromium, headless, driven by Selenium.
usage: python3 navegador.py SITE tardomil-sim EXAMPLES
Serves SITE on a free local port and checks the page as a user would use it."""
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_local

SITE, SIMULADOR, EXEMPLOS = (os.path.abspath(a) for a in sys.argv[1:4])
EXEMPLO = os.path.join(EXEMPLOS, "exemplo_dois_adversarios.txt")
CELULA = 24  # canvas pixels per cell, before scaling


def navegador(downloads):
    opcoes = chromium_local.opcoes("--window-size=1280,1000")
    opcoes.add_experimental_option("prefs", {"download.default_directory": downloads,
                                             "download.prompt_for_download": False})
    opcoes.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return chromium_local.abre(opcoes)


def espera(condicao, segundos=30):
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        valor = condicao()
        if valor:
            return valor
        time.sleep(0.05)
    raise AssertionError("a condição não se cumpriu a tempo")


def simulador(*argumentos):
    return subprocess.run([SIMULADOR, *argumentos], capture_output=True, check=True, text=True).stdout


class Pagina(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.servico = chromium_local.servidor(SITE)
        cls.endereco = f"http://127.0.0.1:{cls.servico.server_address[1]}/"
        cls.downloads = tempfile.mkdtemp()
        cls.b = navegador(cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.servico.shutdown()

    def tearDown(self):
        erros = [linha for linha in self.b.get_log("browser") if linha["level"] == "SEVERE"]
        self.assertEqual(erros, [], "erros no console do navegador")

    def abre(self, consulta=""):
        self.b.get(self.endereco + consulta)
        espera(lambda: self.b.execute_script("return document.body.dataset.pronto"))

    def texto(self):
        return self.b.find_element(By.ID, "Memo1").get_property("value")

    def termina_comando(self):
        """Acknowledges every message until the command under way has ended."""
        def terminou():
            if self.b.find_element(By.ID, "mensagem").get_property("open"):
                self.b.find_element(By.ID, "mensagem-ok").click()
            return not self.b.execute_script("return window.tardomil.emCurso()")
        espera(terminou, 120)

    def escolhe_exemplo(self, nome):
        Select(self.b.find_element(By.ID, "exemplos")).select_by_value(nome)
        espera(lambda: self.texto() != "")
        self.termina_comando()

    def joga_e_abre_o_inspetor(self, consulta, exemplo):
        self.abre(consulta)
        self.escolhe_exemplo(exemplo)
        self.b.find_element(By.ID, "ScrollBarVelocidade").send_keys(Keys.HOME)
        self.b.find_element(By.ID, "BStart").click()
        self.termina_comando()
        self.b.find_element(By.ID, "BtnInspetor").click()

    def test_exemplo_do_menu_joga_a_partida_do_simulador(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        with open(EXEMPLO, encoding="latin-1") as arquivo:
            self.assertEqual(self.texto(), arquivo.read().replace("\r\n", "\n"))
        velocidade = self.b.find_element(By.ID, "ScrollBarVelocidade")
        velocidade.send_keys(Keys.HOME)
        self.b.find_element(By.ID, "BStart").click()
        self.termina_comando()
        self.assertEqual(self.b.execute_script("return window.tardomil.eventos()"),
                         simulador("--eventos", "--semente", "42", EXEMPLO))
        self.assertEqual(self.b.execute_script("return window.tardomil.traco()"),
                         simulador("--traco", "-", "--semente", "42", EXEMPLO))

    def test_inspetor_percorre_as_escolhas_de_uma_busca(self):
        self.joga_e_abre_o_inspetor("?semente=42", "exemplo_dois_adversarios.txt")
        buscas = Select(self.b.find_element(By.ID, "buscas"))
        self.assertEqual(len(buscas.options), simulador("--eventos", "--semente", "42", EXEMPLO).count("\nbusca "))
        buscas.select_by_index(0)
        self.b.find_element(By.ID, "primeira").click()
        escolha = self.b.find_element(By.ID, "escolha")
        self.assertEqual(escolha.get_property("value"), "0")
        self.b.find_element(By.ID, "proxima").click()
        self.assertEqual(escolha.get_property("value"), "1")
        self.assertEqual(len(self.b.find_elements(By.CSS_SELECTOR, "#candidatos li")), 9)
        self.assertGreater(len(self.b.find_elements(By.CSS_SELECTOR, "#abertos tbody tr")), 0)
        self.assertNotEqual(self.b.find_element(By.ID, "descricao-escolha").text, "")
        # The player's keys, with the focus on the button just clicked.
        ultima = escolha.get_property("max")
        tocar = self.b.find_element(By.ID, "tocar")
        for tecla, esperada in ((Keys.ARROW_RIGHT, "2"), (Keys.ARROW_LEFT, "1"), (Keys.END, ultima),
                                (Keys.HOME, "0")):
            ActionChains(self.b).send_keys(tecla).perform()
            self.assertEqual(escolha.get_property("value"), esperada)
        ActionChains(self.b).send_keys(Keys.ARROW_UP).perform()
        self.assertEqual(self.b.find_element(By.ID, "tempo").get_property("value"), "1")
        ActionChains(self.b).send_keys(Keys.SPACE).perform()
        self.assertEqual(tocar.text, "❚❚ Pausar")
        ActionChains(self.b).send_keys(Keys.SPACE).perform()
        self.assertEqual(tocar.text, "▶ Tocar")
        # "até o fim" shows the last pick at once.
        self.b.find_element(By.ID, "velocidade-tocar").send_keys(Keys.END)
        self.assertEqual(self.b.find_element(By.ID, "rotulo-velocidade").text, "até o fim")
        self.b.find_element(By.ID, "primeira").click()
        tocar.click()
        self.assertEqual(escolha.get_property("value"), ultima)
        self.assertEqual(tocar.text, "▶ Tocar")

    def test_comparar_mostra_a_busca_escolhida_por_cada_planejador(self):
        self.joga_e_abre_o_inspetor("?semente=42&ataque", "adversarios_atacantes.txt")
        Select(self.b.find_element(By.ID, "buscas")).select_by_index(3)  # the first that Manhattan makes longer
        self.b.find_element(By.ID, "BtnComparar").click()
        frases = espera(lambda: [p.text for p in self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure p")])
        rotulos = [f.text for f in self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figcaption")]
        self.assertEqual(rotulos, ["Tempo com Manhattan (o do programa)", "Tempo com Chebyshev",
                                   "Tempo sem estimativa (H = 0)", "Sem tempo: adversários como paredes"])
        passos = []
        for frase in frases:
            self.assertRegex(frase, r"^Rota de \d+ passos em \d+ escolhas?")
            passos.append(int(frase.split("Rota de ")[1].split()[0]))
        self.assertEqual(self.b.find_element(By.ID, "frase-manhattan").text,
                         "A heurística de Manhattan superestima com passos diagonais: "
                         f"rota de {passos[0]} passos, a mais curta tem {passos[1]}.")
        self.assertGreater(passos[0], passos[1])
        self.assertEqual(passos[1], passos[2])
        self.assertIn("Encontraria o adversário", frases[3])
        Select(self.b.find_element(By.ID, "buscas")).select_by_index(4)
        espera(lambda: self.b.find_element(By.ID, "frase-manhattan").text == "")

    def test_arrastar_o_robo_muda_o_texto(self):
        self.abre()
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        campo = self.b.find_element(By.ID, "campo")
        escala = campo.size["width"] / (25 * CELULA)

        def ponto(x, y):  # offsets from the canvas's centre, as Selenium takes them
            return ((x + 0.5) * CELULA * escala - campo.size["width"] / 2,
                    (y + 0.5) * CELULA * escala - campo.size["height"] / 2)

        acoes = ActionChains(self.b)
        acoes.move_to_element_with_offset(campo, *ponto(3, 7)).click_and_hold()
        acoes.move_to_element_with_offset(campo, *ponto(4, 8))
        acoes.move_to_element_with_offset(campo, *ponto(5, 9)).release().perform()
        self.assertEqual(self.texto().split("\n")[1], "5 9")

    def test_texto_quebrado_diz_por_que(self):
        self.abre()
        memo = self.b.find_element(By.ID, "Memo1")
        memo.send_keys("1\n3 x\n")
        aviso = self.b.find_element(By.ID, "aviso-texto")
        self.assertEqual(aviso.text, "'x' is not a valid integer value.")
        memo.send_keys(Keys.BACKSPACE * 2 + "7\n10 7\n0 0\n20 5 0")  # a goal without a mouth
        self.assertEqual(aviso.text, "Configuração Inválida.")

    def test_abrir_e_salvar_devolvem_os_mesmos_bytes(self):
        self.abre()
        conteudo = b"1\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5\r\n15 3 0 1\r\ncoment\xe1rio \xe7"
        origem = os.path.join(tempfile.mkdtemp(), "cena.txt")
        with open(origem, "wb") as arquivo:
            arquivo.write(conteudo)
        self.b.find_element(By.ID, "arquivo").send_keys(origem)
        espera(lambda: self.texto().startswith("1\n"))
        self.termina_comando()
        self.assertEqual(self.texto().split("\n")[-1], "comentário ç")
        self.b.find_element(By.ID, "Button1").click()
        salvo = os.path.join(self.downloads, "configuracao.txt")
        espera(lambda: os.path.exists(salvo) and os.path.getsize(salvo) == len(conteudo))
        with open(salvo, "rb") as arquivo:
            self.assertEqual(arquivo.read(), conteudo)

    def test_link_copiado_abre_a_mesma_cena_noutro_navegador(self):
        self.abre("?semente=7&ataque&forca=3")
        self.escolhe_exemplo("defesa_do_goleiro.txt")
        self.b.find_element(By.ID, "BtnLink").click()
        link = self.b.find_element(By.ID, "link").get_property("value")
        self.assertIn("semente=7", link)
        outro = navegador(tempfile.mkdtemp())
        try:
            outro.get(link)
            espera(lambda: outro.execute_script("return document.body.dataset.pronto"))
            self.assertEqual(outro.find_element(By.ID, "Memo1").get_property("value"), self.texto())
            marcada = "return document.querySelector('[data-caixa=CBAtaque]').checked"
            self.assertTrue(outro.execute_script(marcada))
            self.assertEqual(outro.find_element(By.ID, "ScrollBola").get_property("value"), "3")
        finally:
            outro.quit()

    def test_link_com_marcacao_mostra_texto(self):
        cena = "<img/src=x/onerror=window.invadido=1>"
        self.abre("?cena=" + urllib.parse.quote(cena))
        self.assertEqual(self.texto(), cena)
        self.assertIsNone(self.b.execute_script("return window.invadido"))
        self.assertEqual(self.b.find_elements(By.CSS_SELECTOR, "img"), [])
        self.assertEqual(self.b.find_element(By.ID, "aviso-texto").text, f"'{cena}' is not a valid integer value.")

    def test_link_grande_ou_malformado_deixa_a_cena_vazia(self):
        for consulta, aviso in (("?cena=" + "1" * 17000, "mais de 16 KB"), ("?cena=%E0%A4%A", "malformado"),
                                ("?forca=9&cena=1", "valor inválido para --forca")):
            with self.subTest(consulta=consulta[:30]):
                self.abre(consulta)
                self.assertIn(aviso, self.b.find_element(By.ID, "aviso-link").text)
                self.assertEqual(self.texto(), "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
