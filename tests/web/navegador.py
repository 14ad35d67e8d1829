# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in a real browser: Debian's Chromium, headless, driven by Selenium.
usage: python3 navegador.py SITE tardomil-sim EXAMPLES
Serves SITE on a free local port and checks the page as a user would use it."""
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import xml.etree.ElementTree as ET

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import chromium_local
from chromium_local import espera

SITE, SIMULADOR, EXEMPLOS = (os.path.abspath(a) for a in sys.argv[1:4])
EXEMPLO = os.path.join(EXEMPLOS, "exemplo_dois_adversarios.txt")
CELULA = 24  # canvas pixels per cell, before scaling
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web", "node_modules", "axe-core",
                   "axe.min.js")


def navegador(downloads):
    opcoes = chromium_local.opcoes("--window-size=1280,1000", preferencias={
        "download.default_directory": downloads, "download.prompt_for_download": False})
    opcoes.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return chromium_local.abre(opcoes)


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
        self.assertEqual(chromium_local.erros_do_console(self.b), [], "erros no console do navegador")

    def abre(self, consulta=""):
        self.b.get(self.endereco + consulta)
        espera(lambda: self.b.execute_script("return document.body.dataset.pronto"))

    def texto(self):
        return self.b.find_element(By.ID, "Memo1").get_property("value")

    def termina_comando(self):
        chromium_local.termina_comando(self.b)

    def escolhe_exemplo(self, nome):
        Select(self.b.find_element(By.ID, "exemplos")).select_by_value(nome)
        self.b.find_element(By.ID, "BtnExemplo").click()
        espera(lambda: self.texto() != "")
        self.termina_comando()

    def joga(self):
        """The scene on the page played to its end at the top speed."""
        self.b.find_element(By.ID, "ScrollBarVelocidade").send_keys(Keys.HOME)
        self.b.find_element(By.ID, "BStart").click()
        self.termina_comando()

    def joga_e_abre_o_inspetor(self, consulta, exemplo):
        self.abre(consulta)
        self.escolhe_exemplo(exemplo)
        self.joga()
        self.b.find_element(By.ID, "BtnInspetor").click()

    def arrasta(self, *celulas):
        """A drag on the main field through the cells, from the first to the last."""
        campo = self.b.find_element(By.ID, "campo")
        escala = campo.size["width"] / (25 * CELULA)

        def ponto(x, y):  # offsets from the canvas's centre, as Selenium takes them
            return ((x + 0.5) * CELULA * escala - campo.size["width"] / 2,
                    (y + 0.5) * CELULA * escala - campo.size["height"] / 2)

        acoes = ActionChains(self.b)
        acoes.move_to_element_with_offset(campo, *ponto(*celulas[0])).click_and_hold()
        for celula in celulas[1:]:
            acoes.move_to_element_with_offset(campo, *ponto(*celula))
        acoes.release().perform()

    def caixa(self, nome):
        return self.b.find_element(By.CSS_SELECTOR, f"[data-caixa={nome}]")

    def mensagem(self):
        """The text of the message up, or None."""
        if not self.b.find_element(By.ID, "mensagem").get_property("open"):
            return None
        return self.b.find_element(By.ID, "mensagem-texto").text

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

    def escolhe_busca(self, busca):
        linha = self.b.find_elements(By.CSS_SELECTOR, "#buscas tbody tr")[busca]
        self.b.execute_script("arguments[0].scrollIntoView({block: 'center'})", linha)
        linha.click()

    def escolha_e_camada(self):
        """The pick, its range and the layer as the inspector's labels say them."""
        achado = re.match(r"Escolha (\d+) de 0 a (\d+) \(t = (\d+)\)",
                          self.b.find_element(By.ID, "descricao-escolha").text)
        self.assertIsNotNone(achado, self.b.find_element(By.ID, "descricao-escolha").text)
        tempo = self.b.find_element(By.ID, "rotulo-tempo").text
        return int(achado[1]), int(achado[2]), int(achado[3]), int(tempo.removeprefix("t = "))

    def tecla(self, *teclas):
        ActionChains(self.b).send_keys(*teclas).perform()

    # The player's keys and jumps on the hopeless match's last search, against the
    # runner's trace of the same match; the keys reach the player from the field,
    # which has the focus once the inspector opens.
    def test_inspetor_teclas_e_saltos_numa_busca(self):
        self.joga_e_abre_o_inspetor("?semente=42", "chute_bloqueado.txt")
        busca = json.loads(simulador("--traco", "-", "--semente", "42", os.path.join(EXEMPLOS, "chute_bloqueado.txt")))
        ciclos = busca["ciclos"]
        self.assertEqual(len(self.b.find_elements(By.CSS_SELECTOR, "#buscas tbody tr")), len(ciclos))
        escolhas = ciclos[-1]["busca"]["escolhidos"]
        ultima = len(escolhas) - 1
        self.assertEqual(self.b.switch_to.active_element.get_attribute("id"), "campo-inspetor")
        self.tecla(Keys.HOME)
        self.assertEqual(self.escolha_e_camada(), (0, ultima, 0, 0))
        self.tecla(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_LEFT)
        self.assertEqual(self.escolha_e_camada(), (2, ultima, escolhas[2]["g"], escolhas[2]["g"]))
        self.b.find_element(By.ID, "BtnProximaRecusa").click()
        recusa = next(i for i, e in enumerate(escolhas) if i > 2 and any(
            c["destino"] in ("bola", "chegada", "cruzamento") for c in e["candidatos"]))
        self.assertEqual(self.escolha_e_camada()[0], recusa)
        motivos = [c["motivo"] for c in escolhas[recusa]["candidatos"]]
        self.assertEqual([linha.text.split(" ", 2)[-1] for linha in
                          self.b.find_elements(By.CSS_SELECTOR, "#candidatos tbody tr")],
                         [(m or "novo nó").capitalize() for m in motivos])
        self.b.find_element(By.ID, "BtnPai").click()
        pai = escolhas[recusa]["pai"]
        self.assertEqual(self.escolha_e_camada(), (pai, ultima, escolhas[pai]["g"], escolhas[pai]["g"]))
        self.b.find_element(By.ID, "campo-inspetor").click()
        self.tecla(Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_DOWN)
        camada = escolhas[pai]["g"] + 1
        self.assertEqual(self.escolha_e_camada()[3], camada)
        self.b.find_element(By.ID, "CBFixarCamada").click()
        self.b.find_element(By.ID, "campo-inspetor").click()
        self.tecla(Keys.END)
        self.assertEqual(self.escolha_e_camada(), (ultima, ultima, escolhas[ultima]["g"], camada))
        self.assertIn("camada fixada", self.b.find_element(By.ID, "resumo-camada").text)
        # Space plays and pauses; 1 to 50 picks a second, then "até o fim", which shows
        # the last pick at once.
        self.tecla(Keys.SPACE)
        tocar = self.b.find_element(By.ID, "tocar")
        self.assertEqual(tocar.text, "Pausar")
        self.tecla(Keys.SPACE)
        self.assertEqual(tocar.text, "Reproduzir")
        velocidade = self.b.find_element(By.ID, "velocidade-tocar")
        self.assertEqual((velocidade.get_property("min"), velocidade.get_property("max")), ("1", "51"))
        self.b.execute_script("arguments[0].value = 50; arguments[0].dispatchEvent(new Event('input'))", velocidade)
        self.assertEqual(self.b.find_element(By.ID, "rotulo-velocidade").text, "50 escolhas/s")
        velocidade.send_keys(Keys.END)
        self.assertEqual(self.b.find_element(By.ID, "rotulo-velocidade").text, "até o fim")
        self.b.find_element(By.ID, "primeira").click()
        tocar.click()
        self.assertEqual(self.escolha_e_camada()[0], ultima)
        self.assertEqual(tocar.text, "Reproduzir")
        # In the table of searches ↑ ↓ choose the search instead.
        self.b.execute_script("document.getElementById('rolagem-buscas').focus()")
        self.tecla(Keys.ARROW_UP)
        escolhida = self.b.find_elements(By.CSS_SELECTOR, "#buscas tbody tr[aria-current]")
        self.assertEqual([linha.text.split()[0] for linha in escolhida], [str(ciclos[-2]["ciclo"])])

    # The described cell: pointed at by the mouse (described beside it too) or moved
    # with Shift and the arrows on the field, it stays while the picks change, and so
    # its sentence follows them.
    def test_celula_descrita_segue_a_escolha_pelo_teclado(self):
        self.joga_e_abre_o_inspetor("?semente=42", "exemplo_dois_adversarios.txt")
        self.escolhe_busca(0)
        campo = self.b.find_element(By.ID, "campo-inspetor")
        self.b.execute_script("arguments[0].focus()", campo)
        self.tecla(Keys.HOME)
        celula = self.b.find_element(By.ID, "celula-inspetor")
        self.assertIn("Shift e as setas", celula.text)
        ActionChains(self.b).key_down(Keys.SHIFT).send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT).key_up(Keys.SHIFT).perform()
        self.assertTrue(celula.text.startswith("Célula (4, 7) em t = 0: nenhum nó nesta camada; candidato da "
                                               "escolha atual em t = 1: mantido"), celula.text)
        self.assertEqual(self.escolha_e_camada()[0], 0, "Shift and the arrows leave the player alone")
        self.tecla(Keys.ARROW_RIGHT)
        self.assertEqual(self.escolha_e_camada()[0], 1)
        self.assertTrue(celula.text.startswith("Célula (4, 7) em t = 1: nó fechado, G = 1, H = 5, F = 6"), celula.text)
        # The mouse points too, and the cell is described beside it.
        lado = campo.size["width"] / 25
        dica = self.b.find_element(By.ID, "dica-celula")
        ActionChains(self.b).move_to_element_with_offset(campo, -lado * 12, 0).perform()
        self.assertTrue(dica.is_displayed())
        self.assertTrue(celula.text.startswith("Célula (0, 7) em t = 1"), celula.text)
        self.assertEqual(dica.text, celula.text)

    # On a phone the layer's field zooms until every node's F shows, no smaller than
    # 11 CSS pixels: the numbers are read as the page draws them on the canvas.
    def test_no_celular_o_zoom_mostra_os_numeros_legiveis(self):
        self.b.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        try:
            self.joga_e_abre_o_inspetor("?semente=42", "exemplo_dois_adversarios.txt")
            self.b.execute_script("""
                window.numeros = [];
                const original = CanvasRenderingContext2D.prototype.fillText;
                CanvasRenderingContext2D.prototype.fillText = function (texto, ...resto) {
                  if (this.canvas.id === 'campo-inspetor' && this.fillStyle === '#000000' && /^\\d+$/.test(texto))
                    numeros.push([texto, parseFloat(/(\\d+(\\.\\d+)?)px/.exec(this.font)[1]) *
                      this.getTransform().a * this.canvas.clientWidth / this.canvas.width]);
                  return original.call(this, texto, ...resto);
                };""")
            vistos = lambda: {texto for texto, _ in self.b.execute_script("return numeros")}
            self.b.execute_script("numeros = []")
            self.b.find_element(By.ID, "anterior").click()
            self.assertEqual(len(vistos()), 1, "at the fit only the current pick's F")
            for _ in range(3):
                self.b.execute_script("numeros = []")
                self.b.find_element(By.ID, "zoom-mais").click()
            tamanhos = self.b.execute_script("return numeros")
            self.assertGreater(len(vistos()), 3, "zoomed in, every node shows its F")
            self.assertGreaterEqual(min(tamanho for _, tamanho in tamanhos), 11)
            self.b.find_element(By.ID, "zoom-ajustar").click()
        finally:
            self.b.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_comparar_mostra_a_busca_escolhida_por_cada_planejador(self):
        self.joga_e_abre_o_inspetor("?semente=42&ataque", "adversarios_atacantes.txt")
        self.escolhe_busca(3)  # the first that Manhattan makes longer
        self.b.find_element(By.ID, "BtnComparar").click()
        frases = espera(lambda: [p.text for p in self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure > p:last-child")])
        rotulos = [f.text for f in self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figcaption")]
        self.assertEqual(rotulos, ["Tempo com Manhattan (o do programa)", "Tempo com Chebyshev",
                                   "Tempo sem estimativa (H = 0)", "Sem tempo: adversários como paredes"])
        descricoes = [p.text for p in self.b.find_elements(By.CSS_SELECTOR, "#comparacoes .descricao-planejador")]
        self.assertEqual(len(descricoes), 4)
        self.assertTrue(descricoes[3].startswith("Só células: cada adversário é uma parede"), descricoes[3])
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
        self.escolhe_busca(4)
        espera(lambda: self.b.find_element(By.ID, "frase-manhattan").text == "")
        # An expression typed in "Planejamento" joins them at once.
        self.b.find_element(By.ID, "expressao").send_keys("max(adx, ady)")
        rotulos = espera(lambda: [f.text for f in self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figcaption")]
                         if len(self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figcaption")) == 5 else None)
        self.assertEqual(rotulos[4], "Tempo com H = max(adx, ady)")

    # One heat scale for the four fields: its key runs from one pick to the most picks on
    # any cell of any of them, which is as dark as the key's end in one field at least.
    def test_comparar_tem_uma_escala_de_calor_com_sua_chave(self):
        self.joga_e_abre_o_inspetor("?semente=42", "chute_bloqueado.txt")
        self.b.execute_script("""
            window.textos = [];
            const original = CanvasRenderingContext2D.prototype.fillText;
            CanvasRenderingContext2D.prototype.fillText = function (texto, ...resto) {
              if (this.canvas.id === 'escala-calor') textos.push(texto);
              return original.call(this, texto, ...resto);
            };""")
        self.b.find_element(By.ID, "BtnComparar").click()
        espera(lambda: len(self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure")) == 4)
        escalas = self.b.find_elements(By.CSS_SELECTOR, "#comparar canvas#escala-calor")
        self.assertEqual(len(escalas), 1)
        textos = espera(lambda: self.b.execute_script("return textos"))
        titulo, *marcas = textos
        self.assertEqual(titulo, "Escolhas em cada célula, em qualquer tempo, numa escala logarítmica, a mesma nos 4 "
                                 "campos")
        self.assertEqual(marcas[0], "1")
        maximo = int(marcas[-1])
        cores = self.b.execute_script("""
            const cor = (tela, x, y) => Array.from(tela.getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3));
            const escala = document.getElementById('escala-calor');
            const y = Math.round(escala.height / 2);
            const escuro = (tela) => { const d = tela.getContext('2d').getImageData(0, 0, tela.width, tela.height).data;
              for (let i = 0; i < d.length; i += 4) if (d[i] === 140 && d[i + 1] === 0 && d[i + 2] === 40) return true;
              return false; };
            return [cor(escala, Math.round(escala.width * 0.05), y), cor(escala, Math.round(escala.width * 0.95), y),
              [...document.querySelectorAll('canvas.campo-comparado')].map(escuro)];""")
        self.assertGreater(maximo, 1)
        claro, escuro, campos = cores
        self.assertGreater(sum(claro), sum(escuro))
        self.assertTrue(any(campos), "the most picked cell of all is as dark as the key's end")

    def test_arrastar_o_robo_muda_o_texto(self):
        self.abre()
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.arrasta((3, 7), (4, 8), (5, 9))
        self.assertEqual(self.texto().split("\n")[1], "5 9")
        # The field's words follow it, for whoever cannot see it.
        self.assertEqual(self.b.find_element(By.ID, "descricao-campo").get_property("textContent"),
                         "Campo de 25 por 15 células: robô em (5, 9); bola em (10, 7); gol na coluna 20, linhas 5 a 9; "
                         "adversários em (15, 3) e (15, 11). Posição de chute: (9, 7).")

    def test_exemplo_do_menu_marca_seu_comportamento_e_joga_a_partida_do_simulador(self):
        for exemplo, opcao, marcada in (("adversarios_atacantes.txt", "--ataque", "CBAtaque"),
                                        ("adversarios_protetores.txt", "--protetor", "CBProtetor")):
            with self.subTest(exemplo=exemplo):
                self.abre("?semente=42")
                self.escolhe_exemplo(exemplo)
                for caixa in ("CBAtaque", "CBProtetor", "CBAdversario"):
                    self.assertEqual(self.caixa(caixa).is_selected(), caixa == marcada, caixa)
                self.joga()
                self.assertEqual(self.b.execute_script("return window.tardomil.eventos()"),
                                 simulador("--eventos", opcao, "--semente", "42", os.path.join(EXEMPLOS, exemplo)))

    def test_setas_no_menu_fechado_so_escolhem_e_enter_abre(self):
        self.abre()
        menu = self.b.find_element(By.ID, "exemplos")
        menu.send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(menu.get_property("value"), "adversarios_atacantes.txt")
        self.assertEqual(self.texto(), "")
        menu.send_keys(Keys.ENTER)
        espera(lambda: self.texto() != "")
        self.termina_comando()
        with open(os.path.join(EXEMPLOS, "adversarios_atacantes.txt"), encoding="latin-1") as arquivo:
            self.assertEqual(self.texto(), arquivo.read().replace("\r\n", "\n"))

    def test_exemplo_que_nao_chega_deixa_a_cena_e_a_escolha(self):
        self.abre()
        self.escolhe_exemplo("chute_bloqueado.txt")
        antes = self.texto()
        self.b.execute_script("window.fetch = () => Promise.reject(new TypeError('Failed to fetch'))")
        Select(self.b.find_element(By.ID, "exemplos")).select_by_value("adversarios_atacantes.txt")
        self.b.find_element(By.ID, "BtnExemplo").click()
        estado = self.b.find_element(By.ID, "estado-exemplo")
        espera(lambda: estado.text)
        self.assertIn("“Adversários atacantes” não pôde ser carregado", estado.text)
        self.assertEqual(self.texto(), antes)
        self.assertEqual(self.b.find_element(By.ID, "exemplos").get_property("value"), "chute_bloqueado.txt")

    def test_edicao_que_invalida_a_cena_diz_por_que_na_hora(self):
        self.abre()
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        aviso = self.b.find_element(By.ID, "aviso-texto")
        self.arrasta((10, 7), (11, 8), (12, 9))
        self.assertEqual(aviso.text, "")
        self.arrasta((20, 5), (21, 4), (22, 3))
        self.assertEqual(self.texto().split("\n")[2:5], ["12 9", "0 0", "22 3 5"])
        self.assertEqual(aviso.text, "Configuração Inválida.")

    def test_desfazer_e_refazer_e_limpar(self):
        self.abre()
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        original = self.texto()
        self.arrasta((3, 7), (4, 7))
        movido = self.texto()
        self.assertNotEqual(movido, original)
        self.b.find_element(By.ID, "BtnDesfazer").click()
        self.assertEqual(self.texto(), original)
        corpo = self.b.find_element(By.TAG_NAME, "body")
        corpo.send_keys(Keys.CONTROL, Keys.SHIFT, "z")
        self.assertEqual(self.texto(), movido)
        self.b.find_element(By.ID, "BtnLimpar").click()
        self.assertEqual(self.texto(), "")
        self.assertIn("A configuração está vazia", self.b.find_element(By.ID, "notas-texto").text)
        corpo.send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.texto(), movido)

    def test_goleiro_posto_e_tirado_e_gol_esticado_com_o_ponteiro(self):
        self.abre()
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.caixa("CBGoleiro").click()  # unchecked: putting a goalkeeper checks it again
        self.b.find_element(By.CSS_SELECTOR, "input[name=modo][value=goleiro]").click()
        self.arrasta((19, 7))
        self.assertEqual(self.texto().split("\n")[3], "19 7")
        self.assertTrue(self.caixa("CBGoleiro").is_selected())
        self.b.find_element(By.CSS_SELECTOR, "input[name=modo][value=gol]").click()
        self.arrasta((20, 9), (20, 10), (20, 11))
        self.assertEqual(self.texto().split("\n")[4], "20 5 7")
        self.b.find_element(By.CSS_SELECTOR, "input[name=modo][value=remover]").click()
        self.arrasta((19, 7))
        self.assertEqual(self.texto().split("\n")[3], "0 0")

    def test_linha_de_adversario_que_falta_avisa_ao_digitar(self):
        self.abre()
        self.b.find_element(By.ID, "Memo1").send_keys("2\n3 7\n10 7\n0 0\n20 5 5\n15 3 0 1")
        notas = self.b.find_element(By.ID, "notas-texto")
        self.assertIn("A linha 1 declara 2 adversários, mas só 1 linha tem os 4 valores", notas.text)
        self.assertIn("“List index out of bounds (1)”", notas.text)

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

    def baixado(self, nome):
        return chromium_local.baixado(self.downloads, nome)

    def baixa_imagem(self, botao, formato, nome):
        Select(self.b.find_element(By.ID, formato)).select_by_value(nome.rsplit(".", 1)[1])
        self.b.find_element(By.ID, botao).click()
        return self.baixado(nome)

    def confere_png_do_svg(self, png, svg):
        """A PNG of the SVG's own size: the width and height of its header's IHDR."""
        self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(png[12:16], b"IHDR")
        raiz = ET.fromstring(svg)
        self.assertEqual(struct.unpack(">II", png[16:24]), (int(raiz.get("width")), int(raiz.get("height"))))

    def test_imagem_do_campo_igual_a_do_simulador_e_png_do_tamanho_do_campo(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.joga()
        pasta = tempfile.mkdtemp()
        for ciclo in (0, 3, 6):
            alvo = os.path.join(pasta, f"ciclo{ciclo}.svg")
            simulador("--semente", "42", "--imagem", f"{ciclo}:{alvo}", EXEMPLO)
            with open(alvo, "rb") as arquivo:
                self.assertEqual(self.b.execute_script(f"return window.tardomil.imagemSvg({ciclo})").encode(),
                                 arquivo.read(), f"ciclo {ciclo}")
        self.assertEqual(self.b.execute_script("return window.tardomil.imagemSvg(7)"), "")
        svg = self.baixa_imagem("BtnImagemCampo", "FormatoImagemCampo", "campo.svg")
        # The field as it stands after the match is its last cycle's.
        with open(os.path.join(pasta, "ciclo6.svg"), "rb") as arquivo:
            self.assertEqual(svg, arquivo.read())
        cores = {(int(r.get("x")) // CELULA, int(r.get("y")) // CELULA): r.get("fill")
                 for r in ET.fromstring(svg).iter("{http://www.w3.org/2000/svg}rect")}
        self.assertEqual(len(cores), 375)
        self.assertEqual(cores[(20, 7)], "#ffffff")  # the ball in the goal's mouth
        png = self.baixa_imagem("BtnImagemCampo", "FormatoImagemCampo", "campo.png")
        self.confere_png_do_svg(png, svg)
        self.assertEqual(struct.unpack(">II", png[16:24]), (25 * CELULA, 15 * CELULA))

    def test_imagens_do_inspetor_e_do_comparar(self):
        self.joga_e_abre_o_inspetor("?semente=42", "exemplo_dois_adversarios.txt")
        svg = self.baixa_imagem("BtnImagemInspetor", "FormatoImagemInspetor", "inspetor.svg")
        raiz = ET.fromstring(svg)
        self.assertTrue(raiz.find("{http://www.w3.org/2000/svg}title").text.startswith("Inspetor da Busca: ciclo 6"))
        self.confere_png_do_svg(self.baixa_imagem("BtnImagemInspetor", "FormatoImagemInspetor", "inspetor.png"), svg)
        self.b.find_element(By.ID, "BtnComparar").click()
        espera(lambda: self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure"))
        svg = self.baixa_imagem("BtnImagemComparar", "FormatoImagemComparar", "comparar.svg")
        self.assertIn("Tempo com Manhattan (o do programa)", svg.decode())
        self.confere_png_do_svg(self.baixa_imagem("BtnImagemComparar", "FormatoImagemComparar", "comparar.png"), svg)

    def test_partida_gravada_em_video_webm(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.b.find_element(By.ID, "ScrollBarVelocidade").send_keys(Keys.HOME)
        self.b.find_element(By.ID, "BtnGravarVideo").click()
        self.termina_comando()
        video = self.baixado("partida.webm")
        self.assertEqual(video[:4], b"\x1a\x45\xdf\xa3", "um arquivo EBML (WebM)")
        self.assertIn(b"webm", video[:64])
        self.assertEqual(self.b.execute_script("return window.tardomil.eventos()").splitlines()[-1], "fim gol")

    def test_controles_com_a_faixa_e_o_padrao_da_tabela(self):
        self.abre()
        faixas = self.b.execute_script("return window.tardomil.controles()")
        nomes = [e.get_property("id") for e in self.b.find_elements(By.CSS_SELECTOR, "input[data-controle]")]
        self.assertEqual(sorted(nomes), sorted(f["nome"] for f in faixas))
        for faixa in faixas:
            with self.subTest(controle=faixa["nome"]):
                controle = self.b.find_element(By.ID, faixa["nome"])
                self.assertEqual([controle.get_property(p) for p in ("min", "max", "value")],
                                 [str(faixa[c]) for c in ("minimo", "maximo", "padrao")])

    def test_traco_da_partida_sem_saida_igual_ao_do_simulador(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("chute_bloqueado.txt")
        self.joga()
        arquivo = os.path.join(EXEMPLOS, "chute_bloqueado.txt")
        self.assertEqual(self.b.execute_script("return window.tardomil.traco()"),
                         simulador("--traco", "-", "--semente", "42", arquivo))

    def test_mensagens_em_fila_no_passo_a_passo_deixam_a_partida_responder(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.b.find_element(By.ID, "ScrollBarVelocidade").send_keys(Keys.HOME)
        self.caixa("CBPassoAPasso").click()
        self.b.find_element(By.ID, "BStart").click()
        espera(lambda: self.mensagem() == "Próximo Passo!")
        grande = os.path.join(tempfile.mkdtemp(), "grande.txt")
        with open(grande, "wb") as arquivo:
            arquivo.write(b"1\r\n" * 600000)
        self.b.find_element(By.ID, "arquivo").send_keys(grande)
        espera(lambda: self.b.find_element(By.ID, "mensagem-fila").text == "Mais 1 depois desta.")
        self.assertEqual(self.mensagem(), "Próximo Passo!")
        self.b.find_element(By.ID, "mensagem-ok").click()
        espera(lambda: self.mensagem() and "mais de 1 MB" in self.mensagem())
        self.b.find_element(By.ID, "BtnFim").click()
        self.b.find_element(By.ID, "mensagem-ok").click()
        self.termina_comando()
        self.assertEqual(self.b.execute_script("return window.tardomil.eventos()").splitlines()[-1], "fim parada")
        self.b.find_element(By.ID, "BStart").click()
        espera(lambda: self.mensagem() == "Próximo Passo!")
        self.b.find_element(By.ID, "BtnFim").click()
        self.termina_comando()

    def test_no_passo_a_passo_a_mensagem_nao_cobre_os_campos(self):
        self.b.set_window_size(1366, 768)
        try:
            self.abre("?semente=42")
            self.escolhe_exemplo("exemplo_dois_adversarios.txt")
            self.caixa("CBPassoAPasso").click()
            self.b.find_element(By.ID, "BStart").click()
            espera(lambda: self.mensagem() == "Próximo Passo!")
            self.b.find_element(By.ID, "BtnInspetor").click()
            self.b.execute_script("scrollTo(0, 0)")
            caixas = self.b.execute_script(
                "return ['mensagem', 'campo', 'campo-inspetor'].map((id) => document.getElementById(id)"
                ".getBoundingClientRect().toJSON()).concat([{width: innerWidth, height: innerHeight}])")
            mensagem, campo, inspetor, janela = caixas

            def cruza(a, b):
                return a["left"] < b["right"] and b["left"] < a["right"] and a["top"] < b["bottom"] and \
                    b["top"] < a["bottom"]

            self.assertFalse(cruza(mensagem, inspetor))
            self.assertFalse(cruza(mensagem, campo))
            for caixa in (campo, inspetor, mensagem):
                self.assertLessEqual(caixa["bottom"], janela["height"], caixa)
            self.b.find_element(By.ID, "BtnFim").click()
            self.termina_comando()
        finally:
            self.b.set_window_size(1280, 1000)

    def test_sem_rede_uma_recarga_joga_um_exemplo(self):
        servico = chromium_local.servidor(SITE)
        endereco = f"http://127.0.0.1:{servico.server_address[1]}/?semente=42"
        try:
            self.b.get(endereco)
            espera(lambda: self.b.execute_script("return navigator.serviceWorker.controller !== null"))
        finally:
            servico.shutdown()
            servico.server_close()
        # Without the browser's HTTP cache, only the service worker can answer.
        self.b.execute_cdp_cmd("Network.enable", {})
        self.b.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            self.b.refresh()
            espera(lambda: self.b.execute_script("return document.body.dataset.pronto"))
            self.escolhe_exemplo("exemplo_dois_adversarios.txt")
            self.joga()
            self.assertEqual(self.b.execute_script("return window.tardomil.eventos()"),
                             simulador("--eventos", "--semente", "42", EXEMPLO))
        finally:
            self.b.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})

    def test_acessibilidade_sem_violacoes_na_pagina_no_inspetor_e_na_documentacao(self):
        with open(AXE, encoding="utf-8") as arquivo:
            axe = arquivo.read()
        self.abre()
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.joga()
        for estado in ("página", "inspetor aberto", "comparar", "documentação"):
            if estado == "inspetor aberto":
                self.b.find_element(By.ID, "BtnInspetor").click()
            if estado == "comparar":
                self.b.find_element(By.ID, "BtnComparar").click()
                espera(lambda: self.b.find_elements(By.CSS_SELECTOR, "#comparacoes figure"))
            if estado == "documentação":
                self.b.get(self.endereco + "documentacao.html")
            self.b.execute_script(axe)
            violacoes = self.b.execute_async_script(
                "const feito = arguments[arguments.length - 1];"
                "axe.run(document).then((r) => feito(r.violations.map((v) => v.id + ': ' + "
                "v.nodes.map((n) => n.target.join(' ')).join(', '))));")
            self.assertEqual(violacoes, [], estado)

    def test_link_copiado_abre_a_mesma_cena_noutro_navegador(self):
        self.abre("?semente=7&forca=3")
        self.escolhe_exemplo("defesa_do_goleiro.txt")
        self.b.execute_script("const v = document.getElementById('ScrollBarVelocidade');"
                              "v.value = 100; v.dispatchEvent(new Event('input'));")
        self.b.find_element(By.CSS_SELECTOR, "[data-caixa=CBAtaque]").click()
        self.b.find_element(By.ID, "BtnLink").click()
        link = self.b.find_element(By.ID, "link").get_property("value")
        self.assertIn("semente=7", link)
        self.assertIn("velocidade=100", link)
        outro = navegador(tempfile.mkdtemp())
        try:
            outro.get(link)
            espera(lambda: outro.execute_script("return document.body.dataset.pronto"))
            self.assertEqual(outro.find_element(By.ID, "Memo1").get_property("value"), self.texto())
            marcada = "return document.querySelector('[data-caixa=CBAtaque]').checked"
            self.assertTrue(outro.execute_script(marcada))
            self.assertEqual(outro.find_element(By.ID, "ScrollBola").get_property("value"), "3")
            self.assertEqual(outro.find_element(By.ID, "ScrollBarVelocidade").get_property("value"), "100")
        finally:
            outro.quit()

    def test_link_com_o_planejamento_joga_a_partida_do_simulador(self):
        opcoes = ("--heuristica", "2 * max(adx, ady)", "--planejador", "sem-tempo", "--desempate", "livro")
        self.abre("?semente=42&heuristica=" + urllib.parse.quote("2 * max(adx, ady)") +
                  "&planejador=sem-tempo&desempate=livro")
        self.assertEqual(self.b.find_element(By.ID, "heuristica").get_property("value"), "expressao")
        self.assertEqual(self.b.find_element(By.ID, "expressao").get_property("value"), "2 * max(adx, ady)")
        self.assertEqual(self.b.find_element(By.ID, "planejador").get_property("value"), "sem-tempo")
        self.assertEqual(self.b.find_element(By.ID, "desempate").get_property("value"), "livro")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        self.joga()
        self.assertEqual(self.b.execute_script("return window.tardomil.eventos()"),
                         simulador("--eventos", "--semente", "42", *opcoes, EXEMPLO))
        self.assertEqual(self.b.execute_script("return window.tardomil.traco()"),
                         simulador("--traco", "-", "--semente", "42", *opcoes, EXEMPLO))
        self.b.find_element(By.ID, "BtnInspetor").click()
        self.assertEqual(self.b.find_element(By.ID, "planejador-inspetor").text,
                         "Planejador: sem-tempo × 2 * max(adx, ady), desempate do livro.")
        self.b.find_element(By.ID, "BtnLink").click()
        link = self.b.find_element(By.ID, "link").get_property("value")
        self.assertIn("&heuristica=2%20*%20max(adx%2C%20ady)&planejador=sem-tempo&desempate=livro", link)

    # The expression typed is checked at once, its error pointing at the column; the
    # match then plays it, and the inspector tells the checker's findings as the runner does.
    def test_planejamento_confere_a_expressao_e_o_inspetor_diz_os_achados(self):
        self.abre("?semente=42")
        self.escolhe_exemplo("exemplo_dois_adversarios.txt")
        expressao = self.b.find_element(By.ID, "expressao")
        expressao.send_keys("2 * max(adx,")
        self.assertEqual(self.b.find_element(By.ID, "heuristica").get_property("value"), "expressao")
        self.assertEqual(self.b.find_element(By.ID, "circunflexo").get_property("textContent"),
                         "2 * max(adx,\n            ^")
        self.assertEqual(self.b.find_element(By.ID, "erro-expressao").text,
                         "coluna 13: esperado um número, um nome ou '('. Enquanto houver erro, as partidas usam "
                         "manhattan.")
        self.assertEqual(expressao.get_attribute("aria-invalid"), "true")
        expressao.send_keys(" ady)")
        self.assertEqual(self.b.find_element(By.ID, "erro-expressao").text, "")
        self.assertEqual(self.b.find_element(By.ID, "resumo-planejamento").text,
                         "As próximas partidas usam tempo × 2 * max(adx, ady).")
        self.joga()
        opcoes = ("--semente", "42", "--heuristica", "2 * max(adx, ady)", EXEMPLO)
        self.assertEqual(self.b.execute_script("return window.tardomil.eventos()"), simulador("--eventos", *opcoes))
        self.b.find_element(By.ID, "BtnInspetor").click()
        self.escolhe_busca(0)
        verificacao = subprocess.run([SIMULADOR, "--verificar-heuristica", *opcoes], capture_output=True,
                                     text=True).stdout.splitlines()
        primeira = verificacao[2:verificacao.index("Busca 2 (ciclo 2):")]
        self.assertEqual(self.b.find_element(By.ID, "resumo-verificacao").text, primeira[-1].strip())
        self.assertEqual(self.b.find_element(By.ID, "achado").text, primeira[0].strip())
        self.b.find_element(By.ID, "BtnProximoAchado").click()
        self.b.find_element(By.ID, "BtnProximoAchado").click()
        self.assertEqual(self.b.find_element(By.ID, "achado").text, primeira[1].strip())
        # The finding's cell carries its triangle, in the colour the window draws it with.
        cores = self.b.execute_script("""
            const tela = document.getElementById("campo-inspetor");
            const dados = tela.getContext("2d").getImageData(0, 0, tela.width, tela.height).data;
            const cores = new Set();
            for (let i = 0; i < dados.length; i += 4) cores.add(`${dados[i]},${dados[i + 1]},${dados[i + 2]}`);
            return ["110,0,190", "0,150,190"].filter((cor) => cores.has(cor));""")
        self.assertNotEqual(cores, [])

    def test_link_com_marcacao_mostra_texto(self):
        cena = "<img/src=x/onerror=window.invadido=1>"
        self.abre("?cena=" + urllib.parse.quote(cena))
        self.assertEqual(self.texto(), cena)
        self.assertIsNone(self.b.execute_script("return window.invadido"))
        self.assertEqual(self.b.find_elements(By.CSS_SELECTOR, "img"), [])
        self.assertEqual(self.b.find_element(By.ID, "aviso-texto").text, f"'{cena}' is not a valid integer value.")

    def test_link_grande_ou_malformado_deixa_a_cena_vazia(self):
        for consulta, aviso in (("?cena=" + "1" * 17000, "mais de 16 KB"), ("?cena=%E0%A4%A", "malformado"),
                                ("?forca=9&cena=1", "forca: valor inválido '9' (esperado um inteiro de 1 a 3)"),
                                ("?heuristica=max(adx%2C&cena=1",
                                 "heuristica: valor inválido 'max(adx,' (nem manhattan, chebyshev ou zero, nem uma "
                                 "expressão: coluna 9: ")):
            with self.subTest(consulta=consulta[:30]):
                self.abre(consulta)
                self.assertIn(aviso, self.b.find_element(By.ID, "aviso-link").text)
                self.assertEqual(self.texto(), "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
