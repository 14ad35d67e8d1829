# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's "Exercícios" in headless Chromium: exercises made by tardomil-sim answered
in the page (by keyboard, by click and by each kind of answer), the result the page
downloads graded by tardomil-sim --corrigir to the same score and row, an exercise's
link opened in a fresh profile, malformed links, a phone's width, axe-core.
usage: python3 exercicios_navegador.py SITE tardomil-sim EXAMPLES"""
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_local
from chromium_local import espera

SITE, SIMULADOR, EXEMPLOS = (os.path.abspath(a) for a in sys.argv[1:4])
CENA = os.path.join(EXEMPLOS, "exemplo_dois_adversarios.txt")
SEMENTE = "1000"
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "node_modules", "axe-core",
                   "axe.min.js")


def navegador(downloads, *extras):
    opcoes = chromium_local.opcoes("--window-size=1366,900", *extras,
                                   preferencias={"download.default_directory": downloads,
                                                 "download.prompt_for_download": False})
    opcoes.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return chromium_local.abre(opcoes)


def simulador(*argumentos, check=True):
    return subprocess.run([SIMULADOR, *argumentos], capture_output=True, check=check, text=True)


def grava(pasta, nome, texto):
    caminho = os.path.join(pasta, nome)
    with open(caminho, "w", encoding="utf-8") as arquivo:
        arquivo.write(texto)
    return caminho


class Exercicios(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.servico = chromium_local.servidor(SITE)
        cls.endereco = f"http://127.0.0.1:{cls.servico.server_address[1]}/"
        cls.pasta = tempfile.mkdtemp()
        cls.downloads = tempfile.mkdtemp()
        cls.b = navegador(cls.downloads)
        cls.exercicio = simulador("--exercicio", "3", "--semente", SEMENTE, CENA).stdout
        traco = os.path.join(cls.pasta, "traco.json")
        simulador("--traco", traco, "--semente", SEMENTE, CENA)
        with open(traco, encoding="utf-8") as arquivo:
            cls.ciclos = json.load(arquivo)["ciclos"]

    @classmethod
    def tearDownClass(cls):
        cls.b.quit()
        cls.servico.shutdown()

    def tearDown(self):
        self.assertEqual(chromium_local.erros_do_console(self.b), [], "erros no console do navegador")

    def abre(self, consulta="", b=None):
        b = b or self.b
        b.get(self.endereco + consulta)
        espera(lambda: b.execute_script("return document.body.dataset.pronto"))

    def abre_exercicio(self, texto):
        self.abre()
        self.b.find_element(By.ID, "BtnExercicios").click()
        self.b.find_element(By.ID, "arquivo-exercicio").send_keys(grava(self.pasta, "exercicio.json", texto))
        espera(lambda: self.b.find_element(By.ID, "cabecalho-questao").text)

    def texto(self, id_, b=None):
        return (b or self.b).find_element(By.ID, id_).text

    def escolhido(self, questao):
        """The node the search picks: the right answer of a next-pick question."""
        noh = self.ciclos[questao["busca"]]["busca"]["escolhidos"][questao["escolha"]]
        return noh["x"], noh["y"], noh["g"]

    def celula_e_camada(self):
        texto = self.texto("celula-exercicio")
        achado = re.fullmatch(r"\((-?\d+), (-?\d+)\), t = (\d+)", texto)
        return tuple(int(n) for n in achado.groups()) if achado else None

    def responde_pelo_teclado(self, x, y, t):
        """Arrows to the cell, Page Up and Page Down to the layer, Enter."""
        campo = self.b.find_element(By.ID, "campo-exercicio")
        campo.click()
        for _ in range(200):
            atual = self.celula_e_camada()
            if atual == (x, y, t):
                break
            if atual is None or (atual[0], atual[1]) != (x, y):
                ax, ay = (atual or (x, y, 0))[:2]
                tecla = Keys.ARROW_RIGHT if ax < x else Keys.ARROW_LEFT if ax > x else \
                    Keys.ARROW_DOWN if ay < y else Keys.ARROW_UP
                if atual is None:
                    tecla = Keys.ARROW_RIGHT
            else:
                tecla = Keys.PAGE_UP if atual[2] < t else Keys.PAGE_DOWN
            campo.send_keys(tecla)
        self.assertEqual(self.celula_e_camada(), (x, y, t))
        campo.send_keys(Keys.ENTER)

    def responde_no_meio_do_campo(self):
        """A click at the field's middle chooses (12, 7) at the layer shown; "Responder"."""
        ActionChains(self.b).move_to_element(self.b.find_element(By.ID, "campo-exercicio")).click().perform()
        celula = self.celula_e_camada()
        self.assertEqual(celula[:2], (12, 7))
        self.b.find_element(By.ID, "BtnResponderCelula").click()
        return celula

    def proxima(self):
        self.b.find_element(By.ID, "BtnProximaQuestao").click()

    def baixado(self, nome):
        return chromium_local.baixado(self.downloads, nome).decode("utf-8")

    def confere_com_o_simulador(self, exercicio, nome):
        """The result and the row the page downloads, graded by tardomil-sim to the same."""
        self.b.find_element(By.ID, "BtnBaixarResultado").click()
        arquivos = espera(lambda: [n for n in os.listdir(self.downloads) if n.endswith(".json")])
        resultado = self.baixado(arquivos[0])
        self.assertTrue(arquivos[0].startswith("tardomil_resultado_") and arquivos[0].endswith(f"_{nome}.json"))
        self.b.find_element(By.ID, "BtnBaixarCsv").click()
        linha_da_pagina = self.baixado(arquivos[0][:-len(".json")] + ".csv")
        caminho_exercicio = grava(self.pasta, "exercicio.json", exercicio)
        caminho_resultado = grava(self.pasta, "resultado.json", resultado)
        corrigido = simulador("--corrigir", caminho_exercicio, "--csv", "-", caminho_resultado)
        placar = self.texto("placar-final")
        self.assertIn(placar, corrigido.stderr)
        do_simulador = list(csv.reader(io.StringIO(corrigido.stdout)))
        da_pagina = list(csv.reader(io.StringIO(linha_da_pagina)))
        self.assertEqual([linha[1:] for linha in do_simulador], da_pagina)
        return json.loads(resultado), da_pagina[1]

    def test_pratica_pelo_teclado_e_pelo_clique_corrigida_como_pelo_simulador(self):
        questoes = json.loads(self.exercicio)["questoes"]
        self.abre_exercicio(self.exercicio)
        self.b.find_element(By.ID, "nome-aluno").send_keys("Íris Souza", Keys.ENTER)
        self.assertEqual(self.texto("aviso-nome"), "")
        self.assertEqual(self.texto("cabecalho-questao"), "Questão 1 de 3")
        self.responde_pelo_teclado(*self.escolhido(questoes[0]))
        self.assertTrue(self.texto("frase-correcao").startswith("Certo"))
        self.assertEqual(self.texto("placar-parcial"), "1 de 3 certas")
        self.assertTrue(self.texto("legenda-marcas"))
        self.proxima()
        clicada = self.responde_no_meio_do_campo()
        self.assertNotEqual(clicada, self.escolhido(questoes[1]))
        self.assertTrue(self.texto("frase-correcao").startswith("Errado"))
        self.assertEqual(self.b.find_element(By.ID, "frase-correcao").get_attribute("class"), "errada")
        self.proxima()
        self.responde_pelo_teclado(*self.escolhido(questoes[2]))
        self.proxima()
        self.assertEqual(self.texto("placar-final"), "2 de 3 certas")
        resultado, linha = self.confere_com_o_simulador(self.exercicio, "Íris_Souza")
        self.assertEqual([r["certa"] for r in resultado["respostas"]], [True, False, True])
        self.assertEqual(linha[0], "Íris Souza")
        self.assertEqual(linha[-3:], ["1", "0", "1"])

    def test_prova_de_cada_tipo_so_corrige_no_fim(self):
        exercicio = json.loads(self.exercicio)
        del exercicio["hash"]
        exercicio["modo"] = "prova"
        exercicio["questoes"] = exercicio["questoes"][:1] + [
            {"tipo": "valor", "busca": 0, "escolha": 2, "campo": "f"},
            {"tipo": "candidato", "busca": 0, "escolha": 1, "movimento": 4},
            {"tipo": "desfecho", "busca": 0}, {"tipo": "partida"}]
        texto = json.dumps(exercicio, ensure_ascii=False)
        self.abre_exercicio(texto)
        self.b.find_element(By.ID, "nome-aluno").send_keys("Ana", Keys.ENTER)
        self.responde_pelo_teclado(*self.escolhido(exercicio["questoes"][0]))
        self.assertTrue(self.b.find_element(By.ID, "resposta-guardada").is_displayed())
        self.assertEqual(self.texto("frase-correcao"), "")
        self.assertEqual(self.texto("placar-parcial"), "")
        self.proxima()
        valor = self.b.find_element(By.ID, "valor-resposta")
        valor.send_keys("abc", Keys.ENTER)
        self.assertIn("número", self.texto("aviso-resposta"))
        f = self.ciclos[0]["busca"]["escolhidos"][2]["f"]
        valor.clear()
        valor.send_keys(str(f).replace(".", ","), Keys.ENTER)
        espera(lambda: self.b.find_element(By.ID, "resposta-guardada").is_displayed())
        self.proxima()
        for _ in range(2):  # the move's fate, then the search's ending: the first choice
            alternativas = self.b.find_elements(By.CSS_SELECTOR, "#resposta-alternativas button")
            self.assertGreater(len(alternativas), 1)
            alternativas[0].click()
            self.proxima()
        self.b.find_element(By.CSS_SELECTOR, "input[name=gol][value=sim]").click()
        self.b.find_element(By.ID, "ciclo-resposta").send_keys("1")
        self.b.find_element(By.ID, "BtnResponderPartida").click()
        self.proxima()
        frases = [b.text for b in self.b.find_elements(By.CSS_SELECTOR, "#lista-correcoes button")]
        self.assertEqual(len(frases), 5)
        self.assertTrue(all(re.match(r"(Certo|Errado): ", frase) for frase in frases), frases)
        self.assertTrue(frases[0].startswith("Certo") and frases[1].startswith("Certo"))
        self.assertTrue(frases[4].startswith("Errado"), "the match has no goal in its first cycle")
        resultado, _ = self.confere_com_o_simulador(texto, "Ana")
        self.assertEqual(resultado["respostas"][4], {**resultado["respostas"][4], "gol": True, "ciclo": 1})

    def test_link_do_exercicio_abre_as_mesmas_questoes_noutro_perfil(self):
        def enunciados(b):
            vistos = []
            while b.find_element(By.ID, "exercicio-pergunta").is_displayed():
                vistos.append((self.texto("cabecalho-questao", b), self.texto("enunciado", b)))
                b.find_element(By.ID, "BtnProximaQuestao").click()
            return vistos

        self.abre_exercicio(self.exercicio)
        self.b.find_element(By.ID, "BtnLinkExercicio").click()
        link = self.b.find_element(By.ID, "link-exercicio").get_property("value")
        self.assertTrue(link.startswith(self.endereco + "?exercicio="))
        daqui = enunciados(self.b)
        self.assertEqual(len(daqui), 3)
        outro = navegador(tempfile.mkdtemp())
        try:
            outro.get(link)
            espera(lambda: outro.execute_script("return document.body.dataset.pronto"))
            self.assertTrue(outro.find_element(By.ID, "exercicios").is_displayed())
            self.assertEqual(enunciados(outro), daqui)
        finally:
            outro.quit()

    def test_link_malformado_ou_grande_diz_por_que(self):
        for consulta, frase in (("?exercicio=@@", "malformado"), ("?exercicio=" + "A" * 17000, "mais de 16 KB"),
                                ("?exercicio=e30", "não pôde ser lido")):
            with self.subTest(consulta=consulta[:20]):
                self.abre(consulta)
                espera(lambda: self.b.find_element(By.ID, "mensagem").get_property("open"))
                self.assertIn(frase, self.texto("mensagem-texto"))
                self.assertFalse(self.b.find_element(By.ID, "exercicios").is_displayed())
                self.assertEqual(self.texto("aviso-link"), "")

    def test_criar_exercicio_no_inspetor_abre_no_painel(self):
        self.abre(f"?semente={SEMENTE}")
        Select(self.b.find_element(By.ID, "exemplos")).select_by_value(os.path.basename(CENA))
        self.b.find_element(By.ID, "BtnExemplo").click()
        espera(lambda: self.b.find_element(By.ID, "Memo1").get_property("value"))
        chromium_local.termina_comando(self.b)
        self.b.find_element(By.ID, "ScrollBarVelocidade").send_keys(Keys.HOME)
        self.b.find_element(By.ID, "BStart").click()
        chromium_local.termina_comando(self.b)
        self.b.find_element(By.ID, "BtnInspetor").click()
        self.b.find_element(By.ID, "BtnCriarExercicio").click()
        espera(lambda: self.b.find_element(By.ID, "exercicios").is_displayed())
        self.assertRegex(self.texto("cabecalho-questao"), r"^Questão 1 de \d+$")
        self.b.find_element(By.ID, "BtnBaixarExercicio").click()
        arquivos = espera(lambda: [n for n in os.listdir(self.downloads) if n.startswith("tardomil_exercicio_")])
        criado = json.loads(self.baixado(arquivos[0]))
        with open(CENA, encoding="latin-1") as arquivo:
            self.assertEqual(criado["cena"], arquivo.read().strip().replace("\r\n", "\n"))
        self.assertEqual(criado["semente"], int(SEMENTE))
        busca = self.b.execute_script("return document.querySelector('#buscas tr.escolhida').sectionRowIndex")
        self.assertEqual({q["busca"] for q in criado["questoes"] if "busca" in q}, {busca})

    def test_celular_de_360_pixels_e_acessibilidade(self):
        with open(AXE, encoding="utf-8") as arquivo:
            axe = arquivo.read()
        self.b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        try:
            self.abre_exercicio(self.exercicio)
            for estado in ("questão", "correção", "fim"):
                if estado == "correção":
                    self.responde_no_meio_do_campo()
                if estado == "fim":
                    for _ in range(3):
                        self.proxima()
                largo = self.b.execute_script(
                    "return [document.documentElement.scrollWidth, ...[...document.querySelectorAll("
                    "'#exercicios *')].filter((e) => e.getClientRects().length > 0)"
                    ".map((e) => e.getBoundingClientRect().right)].reduce((a, b) => Math.max(a, b))")
                self.assertLessEqual(largo, 360, estado)
                self.b.execute_script(axe)
                violacoes = self.b.execute_async_script(
                    "const feito = arguments[arguments.length - 1];"
                    "axe.run(document).then((r) => feito(r.violations.map((v) => v.id + ': ' + "
                    "v.nodes.map((n) => n.target.join(' ')).join(', '))));")
                self.assertEqual(violacoes, [], estado)
        finally:
            self.b.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
