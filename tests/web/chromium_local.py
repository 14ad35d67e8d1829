# SPDX-License-Identifier: GPL-3.0-or-later
"""The built site served on a free loopback port, and Debian's Chromium headless with a
fresh profile: shared by the browser tests and the README's pictures."""
import functools
import http.server
import os
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# Without the background services Chromium keeps trying hosts the machine cannot reach.
ARGUMENTOS = ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync")


class Silencioso(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def servidor(pasta):
    """Serves pasta until the process ends; the address is http://127.0.0.1:<server_address[1]>/."""
    servico = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Silencioso, directory=pasta))
    threading.Thread(target=servico.serve_forever, daemon=True).start()
    return servico


def opcoes(*extras, idiomas="pt-BR,pt", preferencias=None):
    """Options for a headless Chromium with a profile of its own, plus extras. Its
    languages are the page's (navigator.languages), which then speaks the first it knows:
    Portuguese unless asked otherwise, whatever the machine's own."""
    escolhidas = webdriver.ChromeOptions()
    escolhidas.binary_location = "/usr/bin/chromium"
    for argumento in ARGUMENTOS + extras + ("--user-data-dir=" + tempfile.mkdtemp(),):
        escolhidas.add_argument(argumento)
    escolhidas.add_experimental_option("prefs", {"intl.accept_languages": idiomas, **(preferencias or {})})
    return escolhidas


def abre(escolhidas):
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=escolhidas)


def espera(condicao, segundos=30):
    """Polls condicao until it gives something true, and returns that."""
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        valor = condicao()
        if valor:
            return valor
        time.sleep(0.05)
    raise AssertionError("a condição não se cumpriu a tempo")


def erros_do_console(b):
    """What the browser's console said at the level of an error."""
    return [linha for linha in b.get_log("browser") if linha["level"] == "SEVERE"]


def termina_comando(b):
    """Acknowledges every message of the page until the command under way has ended."""
    def terminou():
        if b.find_element("id", "mensagem").get_property("open"):
            b.find_element("id", "mensagem-ok").click()
        return not b.execute_script("return window.tardomil.emCurso()")
    espera(terminou, 120)


def baixado(pasta, nome):
    """The bytes of a file the page downloaded into pasta, once whole; the file is taken away."""
    caminho = os.path.join(pasta, nome)
    espera(lambda: os.path.exists(caminho) and os.path.getsize(caminho) > 0)
    espera(lambda: not any(n.endswith(".crdownload") for n in os.listdir(pasta)))
    with open(caminho, "rb") as arquivo:
        conteudo = arquivo.read()
    os.remove(caminho)
    return conteudo
