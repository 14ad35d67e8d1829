// SPDX-License-Identifier: GPL-3.0-or-later
// The core in WebAssembly, driven as the page drives it, against tardomil-sim: the
// event logs of the examples under several option sets and two seeds, a stop by
// "Fim de Jogo" against --parar-apos, and the trace.
// usage: node eventos_node.mjs BUILD/web/cmake/web/tardomil_node.js tardomil-sim examples/
import { execFileSync } from "node:child_process";
import { readFileSync, readdirSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [glue, simulador, pastaDeExemplos] = process.argv.slice(2);
const Tardomil = createRequire(import.meta.url)(path.resolve(glue));
const modulo = await Tardomil({ wasmBinary: readFileSync(glue.replace(/\.js$/, ".wasm")) });

const conjuntosDeOpcoes = [
  [],
  ["--ataque", "--rastro-robo", "--rastro-adversario"],
  ["--protetor", "--rastro-bola", "--rastro-goleiro", "--forca", "3"],
  ["--aleatorio", "--mostrar-rota", "--area", "9"],
  ["--passo-a-passo", "--sem-goleiro", "--sem-replanejamento", "--timeout", "12", "--forca", "1"],
];
const sementes = ["42", "3000000000"];

// The options as a link carries them: "--forca", "3" is forca=3, "--ataque" is ataque.
function comoLink(argumentos) {
  const partes = [];
  for (let i = 0; i < argumentos.length; ++i) {
    const chave = argumentos[i].replace(/^--/, "");
    if (i + 1 < argumentos.length && !argumentos[i + 1].startsWith("--"))
      partes.push(chave + "=" + encodeURIComponent(argumentos[++i]));
    else partes.push(chave);
  }
  return "?" + partes.join("&");
}

// The page's text area holds the file's lines broken by "\n".
const textoDaPagina = (arquivo) => readFileSync(arquivo).toString("latin1").replace(/\r\n?/g, "\n");

function naPagina(arquivo, argumentos, pararNosEventos) {
  const sessao = new modulo.Sessao();
  const link = sessao.abreLink(comoLink(argumentos));
  if (link.erro) throw new Error(link.erro);
  sessao.defineTexto(textoDaPagina(arquivo));
  sessao.iniciarSimulacao();
  let eventos = 0;
  for (let espera; (espera = sessao.continua()) !== null; ) {
    if (espera.tipo === modulo.TipoDeEspera.Eventos && ++eventos === pararNosEventos) sessao.fimDeJogo();
  }
  const resultado = { eventos: sessao.eventos(), traco: sessao.traco() };
  sessao.delete();
  return resultado;
}

const noSimulador = (argumentos) => execFileSync(simulador, argumentos, { encoding: "utf8", maxBuffer: 1 << 30 });

let iguais = 0;
const diferentes = [];
const compara = (nome, pagina, esperado) => {
  if (pagina === esperado) ++iguais;
  else diferentes.push(nome);
};

const exemplos = readdirSync(pastaDeExemplos).filter((nome) => nome.endsWith(".txt")).sort();
for (const exemplo of exemplos) {
  const arquivo = path.join(pastaDeExemplos, exemplo);
  for (const opcoes of conjuntosDeOpcoes)
    for (const semente of sementes) {
      const argumentos = [...opcoes, "--semente", semente];
      compara(`${exemplo} ${argumentos.join(" ")}`, naPagina(arquivo, argumentos).eventos,
        noSimulador(["--eventos", ...argumentos, arquivo]));
    }
  const argumentos = ["--aleatorio", "--semente", "7"];
  compara(`${exemplo} Fim de Jogo no 3º processamento de eventos`, naPagina(arquivo, argumentos, 3).eventos,
    noSimulador(["--eventos", "--parar-apos", "3", ...argumentos, arquivo]));
  compara(`${exemplo} traço`, naPagina(arquivo, argumentos).traco, noSimulador(["--traco", "-", ...argumentos, arquivo]));
}

console.log(`${iguais} de ${iguais + diferentes.length} registros da página iguais aos do tardomil-sim`);
for (const nome of diferentes) console.log(`diferente: ${nome}`);
process.exit(diferentes.length === 0 && iguais > 0 ? 0 : 1);
