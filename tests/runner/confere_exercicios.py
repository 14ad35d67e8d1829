#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""tardomil-sim --exercicio and --corrigir as a teacher's script uses them: an exercise
is written, answered from the trace of the same match, graded again, and refused when
a result is edited; the hash is the one the README defines.

usage: confere_exercicios.py TARDOMIL_SIM EXAMPLES_FOLDER"""
import hashlib
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

PROGRAMA = ""
EXEMPLOS = pathlib.Path()
ATACANTES = ["--semente", "1000", "--ataque"]


def roda(*argumentos, entrada=None):
    return subprocess.run([PROGRAMA, *map(str, argumentos)], capture_output=True, text=True, check=False,
                          timeout=300, input=entrada)


class Exercicios(unittest.TestCase):
    def setUp(self):
        self.pasta = pathlib.Path(tempfile.mkdtemp())
        self.cena = EXEMPLOS / "adversarios_atacantes.txt"
        feito = roda("--exercicio", 6, *ATACANTES, self.cena)
        self.assertEqual(feito.returncode, 0, feito.stderr)
        self.exercicio = json.loads(feito.stdout)
        self.arquivo = self.pasta / "exercicio.json"
        self.arquivo.write_text(feito.stdout, encoding="utf-8")
        traco = self.pasta / "traco.json"
        self.assertEqual(roda("--traco", traco, *ATACANTES, self.cena).returncode, 0)
        self.traco = json.loads(traco.read_text(encoding="utf-8"))

    def resposta(self, questao, escolha=None):
        pego = self.traco["ciclos"][questao["busca"]]["busca"]["escolhidos"][questao["escolha"] if escolha is None else escolha]
        return {"x": pego["x"], "y": pego["y"], "t": pego["g"]}

    def resultado(self, nome, respostas, **mais):
        arquivo = self.pasta / f"{nome}.json"
        conteudo = {"exercicio": self.exercicio["hash"], "nome": nome, "respostas": respostas, **mais}
        arquivo.write_text(json.dumps(conteudo, ensure_ascii=False), encoding="utf-8")
        return arquivo

    def test_o_exercicio_traz_as_questoes_e_o_hash_definido(self):
        questoes = self.exercicio["questoes"]
        self.assertEqual(len(questoes), 6)
        for q in questoes:
            self.assertEqual(sorted(q), ["busca", "escolha", "tipo"])
            self.assertEqual(q["tipo"], "proxima_escolha")
            self.assertGreaterEqual(q["escolha"], 1)
            self.assertLess(q["escolha"], len(self.traco["ciclos"][q["busca"]]["busca"]["escolhidos"]))
        self.assertEqual(questoes, sorted(questoes, key=lambda q: (q["busca"], q["escolha"])))
        conteudo = {k: self.exercicio[k] for k in ["cena", "semente", "opcoes", "planejador", "questoes"]}
        texto = json.dumps(conteudo, sort_keys=True, separators=(",", ":"), ensure_ascii=False)
        self.assertEqual(hashlib.sha256(texto.encode("utf-8")).hexdigest(), self.exercicio["hash"])
        self.assertEqual(self.exercicio["opcoes"], {"ataque": True})
        self.assertEqual(self.exercicio["semente"], 1000)
        # The same seed draws the same questions.
        self.assertEqual(json.loads(roda("--exercicio", 6, *ATACANTES, self.cena).stdout), self.exercicio)

    def test_respostas_do_traco_estao_todas_certas(self):
        questoes = self.exercicio["questoes"]
        certo = self.resultado("Ana", [self.resposta(q) for q in questoes])
        metade = self.resultado("Bruno", [self.resposta(q, 0) if i % 2 else self.resposta(q) for i, q in enumerate(questoes)])
        nada = self.resultado("Carla", [None] * len(questoes))
        corrigido = roda("--corrigir", self.arquivo, certo, metade, nada)
        self.assertEqual(corrigido.returncode, 0, corrigido.stderr)
        self.assertEqual(corrigido.stderr, "")
        linhas = corrigido.stdout.splitlines()
        self.assertIn("3 resultados corrigidos.", linhas[0])
        self.assertIn("6 de 6 certas", linhas[2])
        self.assertIn("3 de 6 certas", linhas[3])
        self.assertIn("0 de 6 certas", linhas[4])
        self.assertRegex(linhas[5], r"^certas por questão\s+2\s+1\s+2\s+1\s+2\s+1$")

    def test_um_resultado_alterado_e_recusado(self):
        questoes = self.exercicio["questoes"]
        respostas = [dict(self.resposta(q, 0), certa=False) for q in questoes]
        respostas[2]["certa"] = True
        alterado = self.resultado("Davi", respostas)
        outro = self.pasta / "outro.json"
        outro.write_text(json.dumps({"exercicio": "0" * 64, "nome": "Elisa", "respostas": []}), encoding="utf-8")
        bom = self.resultado("Fábio", [self.resposta(q) for q in questoes], certas=6, total=6)
        corrigido = roda("--corrigir", self.arquivo, alterado, outro, bom)
        self.assertEqual(corrigido.returncode, 2)
        self.assertIn(f"resultado '{alterado}' recusado: respostas[2]: marcada como certa, mas está errada: "
                      "o resultado foi alterado depois de gravado", corrigido.stderr)
        self.assertIn(f"resultado '{outro}' recusado: exercicio: o resultado foi feito para outro exercício",
                      corrigido.stderr)
        self.assertIn("1 resultado corrigido, 2 recusados.", corrigido.stdout)
        self.assertIn("Fábio  6 de 6 certas", corrigido.stdout)

    def test_a_planilha_da_turma(self):
        questoes = self.exercicio["questoes"]
        certo = self.resultado("Ana, a primeira", [self.resposta(q) for q in questoes])
        corrigido = roda("--corrigir", self.arquivo, "--csv", "-", certo)
        self.assertEqual(corrigido.returncode, 0, corrigido.stderr)
        self.assertEqual(corrigido.stdout.splitlines(), [
            "arquivo,nome,exercicio,certas,total,q1,q2,q3,q4,q5,q6",
            f"\"{certo}\",\"Ana, a primeira\",{self.exercicio['hash']},6,6,1,1,1,1,1,1"])
        self.assertIn("6 de 6 certas", corrigido.stderr)
        # The gradebook may not overwrite the exercise or a result.
        sobre = roda("--corrigir", self.arquivo, "--csv", certo, certo)
        self.assertEqual(sobre.returncode, 2)
        self.assertIn("é um dos cenários", sobre.stderr)
        self.assertEqual(json.loads(certo.read_text(encoding="utf-8"))["nome"], "Ana, a primeira")

    def test_erros_de_uso_e_de_arquivo(self):
        ruim = self.pasta / "ruim.json"
        ruim.write_text('{"cena": 3}', encoding="utf-8")
        vazio = self.pasta / "vazio.json"
        vazio.write_text("", encoding="utf-8")
        casos = [
            (["--exercicio", 5, EXEMPLOS / "configuracao_invalida.txt"],
             "não foi possível fazer o exercício de '" + str(EXEMPLOS / "configuracao_invalida.txt") +
             "': questoes[0]: pedidas 5 questões de proxima_escolha, mas a partida só tem 0"),
            (["--exercicio", 0, self.cena], "valor inválido para --exercicio: '0' (esperado um inteiro de 1 a 1000)"),
            (["--exercicio", 5, "--eventos", self.cena], "--exercicio não combina com --eventos, que um exercício não leva"),
            (["--exercicio", 5, "--timeout", "500", self.cena],
             "opcoes.timeout: num exercício, um inteiro até 200 (o exercício traz 500)"),
            (["--exercicio", 5, "--partidas", 3, self.cena], "--partidas não combina com --exercicio"),
            (["--corrigir", self.arquivo], "falta o arquivo de resultado: --corrigir EXERCICIO RESULTADO..."),
            (["--corrigir", self.arquivo, "--forca", 3, vazio],
             "--corrigir não combina com --forca: o exercício já traz a cena e as opções da partida"),
            (["--corrigir", ruim, vazio], f"exercício '{ruim}': cena: esperado um texto"),
            (["--corrigir", self.pasta / "nao_existe.json", vazio], "não foi possível ler o exercício"),
            (["--corrigir", self.arquivo, vazio],
             f"resultado '{vazio}' recusado: não é JSON válido (erro de sintaxe perto do byte 1)"),
            (["--corrigir", self.arquivo, self.pasta], f"resultado '{self.pasta}' recusado: não foi possível lê-lo"),
            (["--csv", "x.csv", self.cena], "--csv só vale com --partidas ou --corrigir"),
        ]
        for argumentos, mensagem in casos:
            with self.subTest(argumentos=argumentos):
                saida = roda(*argumentos)
                self.assertEqual(saida.returncode, 2)
                self.assertIn(mensagem, saida.stderr)


if __name__ == "__main__":
    PROGRAMA, EXEMPLOS = sys.argv[1], pathlib.Path(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
