# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's languages in Debian's Chromium, headless: in English no text a user reads or
hears is left in Portuguese, with every panel and dialog open; English and back gives the
very page it was; the language comes from the link, else from the choice kept on the
browser, else from the browser's own; and a link written in English carries it.
usage: python3 idioma_navegador.py SITE"""
import os
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_local
from chromium_local import espera

SITE = os.path.abspath(sys.argv[1])
APOIO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "apoio")
sys.path.insert(0, APOIO)
from portugues import portugues  # noqa: E402

EXERCICIO_DE_CADA_TIPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "qt",
                                                       "exercicio_de_cada_tipo.json"))
# Names, the same in every language, and the planners' names one types.
PERMITIDOS = (r"Tardomil", r"Português", r"\bsem-tempo\b", r"\btempo(?= ×)")

# Every text shown or said: the text of what is rendered (the options of a menu shown
# included) and the attributes a user reads or hears.
TEXTOS_VISIVEIS = """
const vistos = [];
const visivel = (e) => e.tagName === "OPTION" ? visivel(e.closest("select")) : e.checkVisibility();
const percurso = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let no = percurso.nextNode(); no; no = percurso.nextNode()) {
  const pai = no.parentElement;
  if (no.data.trim() && !pai.closest("script, style, textarea") && visivel(pai))
    vistos.push(no.data.trim());
}
for (const e of document.body.querySelectorAll("*")) {
  if (!visivel(e)) continue;
  for (const nome of ["title", "aria-label", "placeholder", "alt"])
    if (e.getAttribute(nome)) vistos.push(e.getAttribute(nome));
  if (e.matches("input[type=button], input[type=submit]")) vistos.push(e.value);
}
vistos.push(document.title);
return vistos;
"""

# What a box cuts: a button or a label whose text is wider or taller than it.
CORTADOS = """
return [...document.querySelectorAll("button, label, legend, h1, h2, h3, th, select, .escala span")]
  .filter((e) => e.checkVisibility() && !e.closest(".oculto") &&
    (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1) && e.clientWidth > 0)
  .map((e) => `${e.id || e.tagName}: ${e.textContent.trim()}`);
"""


def em_portugues(texto):
    return bool(portugues(texto, PERMITIDOS))


def navegador(idiomas="pt-BR,pt"):
    return chromium_local.abre(chromium_local.opcoes("--window-size=1366,900", idiomas=idiomas))


class Idiomas(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.servico = chromium_local.servidor(SITE)
        cls.endereco = f"http://127.0.0.1:{cls.servico.server_address[1]}/"

    @classmethod
    def tearDownClass(cls):
        cls.servico.shutdown()

    def setUp(self):
        self.b = navegador()

    def tearDown(self):
        erros = [linha for linha in self.b.get_log("browser") if linha["level"] == "SEVERE"]
        self.b.quit()
        self.assertEqual(erros, [], "erros no console do navegador")

    def abre(self, consulta="", b=None):
        b = b or self.b
        b.get(self.endereco + consulta)
        espera(lambda: b.execute_script("return document.body.dataset.pronto"))

    def clica(self, id_):
        self.b.find_element(By.ID, id_).click()

    def mensagem_aberta(self):
        return self.b.find_element(By.ID, "mensagem").get_property("open")

    def termina_comando(self):
        def terminou():
            if self.mensagem_aberta():
                self.clica("mensagem-ok")
            return not self.b.execute_script("return window.tardomil.emCurso()")
        espera(terminou, 120)

    def escolhe_exemplo(self, nome):
        Select(self.b.find_element(By.ID, "exemplos")).select_by_value(nome)
        self.clica("BtnExemplo")
        espera(lambda: self.b.find_element(By.ID, "Memo1").get_property("value") != "")

    def idioma(self, codigo):
        Select(self.b.find_element(By.ID, "idioma")).select_by_value(codigo)

    def lingua(self, b=None):
        return (b or self.b).execute_script("return document.documentElement.lang")

    def confere_sem_portugues(self, estado, achados):
        textos = self.b.execute_script(TEXTOS_VISIVEIS)
        self.assertTrue(textos)
        for texto in textos:
            if em_portugues(texto):
                achados.append(f"{estado}: {texto!r}")
        cortados = self.b.execute_script(CORTADOS)
        achados.extend(f"{estado}, cortado: {c}" for c in cortados)

    def test_em_ingles_nenhum_texto_da_pagina_fica_em_portugues(self):
        achados = []
        for largura in (1366, 360):
            self.b.set_window_size(largura, 900)
            self.abre("?idioma=en&semente=42")
            self.assertEqual(self.lingua(), "en")
            self.confere_sem_portugues(f"{largura}: vazia", achados)
            self.escolhe_exemplo("adversarios_atacantes.txt")
            self.b.find_element(By.ID, "ScrollBarVelocidade").send_keys(Keys.HOME)
            self.clica("BStart")
            espera(self.mensagem_aberta, 60)
            self.confere_sem_portugues(f"{largura}: mensagem", achados)
            self.termina_comando()
            self.clica("BtnSobre")
            self.confere_sem_portugues(f"{largura}: About This", achados)
            self.clica("sobre-fechar")
            self.clica("BtnApresentacao")
            self.confere_sem_portugues(f"{largura}: apresentação", achados)
            self.clica("BtnApresentacao")
            self.clica("BtnInspetor")
            self.b.execute_script("document.querySelectorAll('#buscas tbody tr')[3].click()")
            for _ in range(3):
                self.clica("proxima")
            self.clica("tocar")
            self.confere_sem_portugues(f"{largura}: inspetor reproduzindo", achados)
            self.clica("tocar")
            self.clica("BtnComparar")
            espera(lambda: self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure"))
            self.confere_sem_portugues(f"{largura}: Comparar", achados)
            Select(self.b.find_element(By.ID, "heuristica")).select_by_index(3)
            self.b.find_element(By.ID, "expressao").send_keys("max(adx,")
            self.confere_sem_portugues(f"{largura}: Planejamento com erro", achados)
        # Two messages waiting: the match's step and the page's own.
        self.abre("?idioma=en&semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.termina_comando()
        self.b.find_element(By.CSS_SELECTOR, "[data-caixa=CBPassoAPasso]").click()
        self.clica("BStart")
        espera(self.mensagem_aberta, 60)
        grande = os.path.join(tempfile.mkdtemp(), "grande.txt")
        with open(grande, "wb") as arquivo:
            arquivo.write(b"1\r\n" * 600000)
        self.b.find_element(By.ID, "arquivo").send_keys(grande)
        espera(lambda: self.b.find_element(By.ID, "mensagem-fila").text == "1 more after this one.")
        self.confere_sem_portugues("fila de mensagens", achados)
        self.clica("mensagem-ok")
        espera(lambda: "larger than 1 MB" in self.b.find_element(By.ID, "mensagem-texto").text)
        self.clica("BtnFim")
        self.termina_comando()
        self.maxDiff = None
        self.assertEqual(achados, [])

    def test_ingles_e_de_volta_da_a_mesma_pagina(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.clica("BStart")
        self.termina_comando()
        self.clica("BtnInspetor")
        self.clica("BtnComparar")
        espera(lambda: self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure"))
        self.clica("BtnLink")
        pagina = "return document.documentElement.outerHTML"
        antes = self.b.execute_script(pagina)
        self.assertEqual(self.lingua(), "pt-BR")
        self.idioma("en")
        self.assertEqual(self.lingua(), "en")
        self.assertEqual(self.b.find_element(By.ID, "BStart").text, "Start Simulation")
        self.assertEqual(self.b.title, "Tardomil Using A*")
        self.assertIn("&idioma=en", self.b.find_element(By.ID, "link").get_property("value"))
        self.idioma("pt")
        self.assertEqual(self.b.execute_script(pagina), antes)

    def test_exercicio_aberto_segue_a_troca_de_idioma(self):
        """Switched with an answer told, the panel says again, where the learner stands,
        the question, the sentence, the marks' legend and the score; and back in
        Portuguese it reads as it did."""
        self.abre()
        self.clica("BtnExercicios")
        self.b.find_element(By.ID, "arquivo-exercicio").send_keys(EXERCICIO_DE_CADA_TIPO)
        espera(lambda: self.b.find_element(By.ID, "cabecalho-questao").text)
        self.clica("BtnProximaQuestao")
        self.b.find_element(By.ID, "valor-resposta").send_keys("99", Keys.ENTER)
        espera(lambda: self.b.find_element(By.ID, "frase-correcao").text)
        painel = "return document.getElementById('exercicios').innerText"
        antes = self.b.execute_script(painel)
        self.idioma("en")
        self.assertEqual(self.b.find_element(By.ID, "cabecalho-questao").text, "Question 2 of 5")
        self.assertTrue(self.b.find_element(By.ID, "frase-correcao").text.startswith("Wrong"))
        textos = self.b.execute_script("return document.getElementById('exercicios').innerText").split("\n")
        self.assertEqual([texto for texto in textos if em_portugues(texto)], [])
        self.idioma("pt")
        self.assertEqual(self.b.execute_script(painel), antes)

    def test_o_link_manda_depois_a_escolha_guardada_depois_o_navegador(self):
        self.abre("?idioma=en")
        self.assertEqual(self.lingua(), "en")
        self.assertEqual(self.b.find_element(By.ID, "idioma").get_property("value"), "en")
        self.abre()
        self.assertEqual(self.lingua(), "pt-BR", "o idioma de um link não fica guardado")
        self.idioma("en")
        self.abre()
        self.assertEqual(self.lingua(), "en", "a escolha fica guardada")
        self.abre("?idioma=pt")
        self.assertEqual(self.lingua(), "pt-BR")
        self.assertEqual(self.b.find_element(By.ID, "BStart").text, "Iniciar Simulação")
        for idiomas, lingua in (("en-US,en", "en"), ("fr-FR,en-GB,pt", "en"), ("de,pt-PT", "pt-BR"), ("de", "pt-BR")):
            with self.subTest(idiomas=idiomas):
                outro = navegador(idiomas)
                try:
                    self.abre(b=outro)
                    self.assertEqual(self.lingua(outro), lingua)
                finally:
                    outro.quit()

    def test_link_escrito_em_ingles_abre_em_ingles(self):
        self.abre("?idioma=en")
        self.escolhe_exemplo("defesa_do_goleiro.txt")
        self.termina_comando()
        self.clica("BtnLink")
        link = self.b.find_element(By.ID, "link").get_property("value")
        self.assertTrue(link.endswith("&idioma=en"), link)
        outro = navegador()
        try:
            self.abre(link[len(self.endereco):], outro)
            self.assertEqual(self.lingua(outro), "en")
            self.assertEqual(outro.find_element(By.ID, "Memo1").get_property("value"),
                             self.b.find_element(By.ID, "Memo1").get_property("value"))
        finally:
            outro.quit()
        self.idioma("pt")
        self.clica("BtnLink")
        self.assertNotIn("idioma", self.b.find_element(By.ID, "link").get_property("value"))
        self.abre("?idioma=xx&cena=1")
        self.assertEqual(self.lingua(), "pt-BR")
        self.assertIn("idioma: valor inválido 'xx' (esperado pt ou en)", self.b.find_element(By.ID, "aviso-link").text)
        self.assertEqual(self.b.find_element(By.ID, "Memo1").get_property("value"), "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
