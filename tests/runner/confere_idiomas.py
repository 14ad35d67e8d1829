#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tardomil-sim in Portuguese and in English: the Portuguese texts as they always were,
the English ones with no Portuguese left and numbers with a decimal point, the
language chosen by --idioma or else by LANGUAGE and LANG, and what tools read (the
event log, the trace, the CSV, the lines per search) the same in both.

usage: confere_idiomas.py TARDOMIL_SIM EXAMPLES_FOLDER DATA_FOLDER"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "apoio"))
from portugues import portugues  # noqa: E402

PROGRAMA = ""
EXEMPLOS = pathlib.Path()
DADOS = pathlib.Path()
# What stays as written in every language: the program's and the options' names, the
# values one types after them (planners, behaviours, tie-breaks...) and file names.
PERMITIDOS = [r"tardomil-sim", r"--[a-z][a-z-]*", r"\S+\.txt\b", r"\bsem-tempo\b",
              r"\btempo(?= +(×|with|manhattan|chebyshev|zero|\(predicts))",
              r"timeout, forca, area, comportamento, limite-busca, heuristica, planejador or desempate",
              r"uniforme, aleatorio, protetor or ataque", r"\bprograma(?= \(the program's order\))"]
ATACANTES = ["--ataque", "--semente", "1240", "adversarios_atacantes.txt"]
GOLEIRO = ["--semente", "5", "defesa_do_goleiro.txt"]


def ambiente(**variaveis):
    limpo = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES")}
    limpo.update(variaveis)
    return limpo


def roda(*argumentos, **variaveis):
    return subprocess.run([PROGRAMA, *map(str, argumentos)], capture_output=True, check=False, timeout=300,
                          cwd=EXEMPLOS, env=ambiente(**variaveis))


def em_ingles(*argumentos):
    return roda("--idioma", "en", *argumentos)


class Relato(unittest.TestCase):
    def test_em_portugues_o_relato_e_o_de_sempre(self):
        for argumentos, guardado in [(ATACANTES, "relato_atacantes_pt.txt"), (GOLEIRO, "relato_goleiro_pt.txt")]:
            with self.subTest(guardado=guardado):
                esperado = (DADOS / guardado).read_bytes()
                self.assertEqual(roda(*argumentos).stdout, esperado)
                self.assertEqual(roda("--idioma", "pt", *argumentos, LANG="en_US.UTF-8").stdout, esperado)

    def test_em_ingles_o_relato_nao_tem_portugues(self):
        for argumentos in [ATACANTES, GOLEIRO, ["--atualizar", "configuracao_invalida.txt"]]:
            with self.subTest(argumentos=argumentos):
                feito = em_ingles(*argumentos)
                self.assertEqual(feito.returncode, 0)
                texto = feito.stdout.decode("utf-8")
                self.assertEqual(portugues(texto, PERMITIDOS), [])
        texto = em_ingles(*ATACANTES).stdout.decode("utf-8")
        self.assertIn("Collision (route): the robot at (5, 7) with opponent 2.", texto)
        self.assertIn("Result: goal!", texto)
        self.assertIn("» Goalkeeper Saved", em_ingles(*GOLEIRO).stdout.decode("utf-8"))

    def test_o_resumo_em_ingles_usa_o_ponto_decimal(self):
        argumentos = ["--partidas", "40", "--tarefas", "2", "--semente", "1000", "--ataque",
                      "adversarios_atacantes.txt", "chute_bloqueado.txt"]
        portugues_ = roda(*argumentos).stdout.decode("utf-8")
        ingles = em_ingles(*argumentos).stdout.decode("utf-8")
        self.assertRegex(portugues_, r"\d,\d")
        self.assertNotRegex(ingles, r"\d,\d")
        self.assertRegex(ingles, r"\d\.\d%")
        self.assertEqual(portugues(ingles, PERMITIDOS), [])
        comparado = em_ingles("--comparar", *argumentos).stdout.decode("utf-8")
        self.assertIn("Comparison of planners", comparado)
        self.assertEqual(portugues(comparado, PERMITIDOS), [])


class AjudaEErros(unittest.TestCase):
    def test_a_ajuda_em_ingles_nao_tem_portugues(self):
        ajuda = em_ingles("--ajuda").stdout.decode("utf-8")
        self.assertTrue(ajuda.startswith("Usage: tardomil-sim [OPTIONS] FILE\n"))
        self.assertIn("  --traco FILE", ajuda)
        self.assertIn("  --idioma NAME           pt or en: the language of the texts", ajuda)
        self.assertEqual(portugues(ajuda, PERMITIDOS), [])

    def test_um_erro_em_ingles(self):
        feito = em_ingles("--forca", "9", "adversarios_atacantes.txt")
        self.assertEqual(feito.returncode, 2)
        self.assertEqual(feito.stderr.decode("utf-8"),
                         "tardomil-sim: invalid value for --forca: '9' (expected an integer from 1 to 3)\n"
                         "Use tardomil-sim --ajuda to see the options.\n")
        # Said in the language asked for, even of an option that comes before it.
        feito = roda("--heuristica", "max(adx,", "--idioma", "en", "x.txt")
        self.assertEqual(feito.returncode, 2)
        self.assertIn("(neither manhattan, chebyshev or zero, nor an expression: column 9: expected a number",
                      feito.stderr.decode("utf-8"))

    def test_um_idioma_desconhecido_e_recusado(self):
        for idioma, mensagem in [("fr", "valor inválido para --idioma: 'fr' (esperado pt ou en)"),
                                 ("en_US.UTF-8", "valor inválido para --idioma: 'en_US.UTF-8' (esperado pt ou en)"),
                                 ("", "valor inválido para --idioma: '' (esperado pt ou en)")]:
            with self.subTest(idioma=idioma):
                feito = roda("--idioma", idioma, "adversarios_atacantes.txt")
                self.assertEqual(feito.returncode, 2)
                self.assertIn(mensagem, feito.stderr.decode("utf-8"))
                self.assertEqual(feito.stdout, b"")
        self.assertEqual(roda("--idioma").stderr.decode("utf-8").splitlines()[0],
                         "tardomil-sim: a opção --idioma precisa de um valor")


class Ambiente(unittest.TestCase):
    def test_sem_idioma_vale_language_e_depois_lang(self):
        casos = [({}, "Uso:"), ({"LANG": "en_US.UTF-8"}, "Usage:"), ({"LANGUAGE": "de:en", "LANG": "pt_BR.UTF-8"}, "Usage:"),
                 ({"LANGUAGE": "pt", "LANG": "en_US.UTF-8"}, "Uso:"), ({"LANG": "C.UTF-8"}, "Uso:")]
        for variaveis, inicio in casos:
            with self.subTest(variaveis=variaveis):
                self.assertTrue(roda("--ajuda", **variaveis).stdout.decode("utf-8").startswith(inicio))
        self.assertTrue(roda("--idioma", "pt", "--ajuda", LANG="en_US.UTF-8").stdout.startswith(b"Uso:"))


class SaidasDeMaquina(unittest.TestCase):
    """What tools read does not change with the language."""

    def iguais_nos_idiomas(self, fazer):
        em_portugues = fazer(roda)
        self.assertTrue(em_portugues)
        self.assertEqual(fazer(em_ingles), em_portugues)
        self.assertEqual(fazer(lambda *a: roda(*a, LANG="en_US.UTF-8")), em_portugues)

    def test_registro_de_eventos(self):
        for argumentos in [ATACANTES, GOLEIRO, ["--semente", "3", "chute_bloqueado.txt"]]:
            with self.subTest(argumentos=argumentos):
                self.iguais_nos_idiomas(lambda rodar: rodar("--eventos", *argumentos).stdout)

    def test_traco_csv_e_linhas_por_busca(self):
        with tempfile.TemporaryDirectory() as pasta:
            saida = pathlib.Path(pasta) / "saida"

            def arquivo(rodar, *argumentos):
                self.assertEqual(rodar(*argumentos[:-1], saida, argumentos[-1]).returncode, 0)
                return saida.read_bytes()

            # The trace holds sentences too: why a move was refused, why a search found no route.
            self.iguais_nos_idiomas(lambda rodar: arquivo(rodar, "--semente", "3", "--traco", "chute_bloqueado.txt"))
            self.iguais_nos_idiomas(lambda rodar: arquivo(rodar, *ATACANTES[:-1], "--traco", ATACANTES[-1]))
            lote = ["--partidas", "30", "--semente", "1", "--aleatorio", "--varrer", "forca=1,3"]
            self.iguais_nos_idiomas(lambda rodar: arquivo(rodar, *lote, "--csv", "adversarios_atacantes.txt")
                                    .replace(b"\r", b""))
            self.iguais_nos_idiomas(lambda rodar: arquivo(rodar, *lote, "--por-busca", "adversarios_atacantes.txt"))


if __name__ == "__main__":
    PROGRAMA, EXEMPLOS, DADOS = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    unittest.main(argv=sys.argv[:1])
