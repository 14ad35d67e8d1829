// SPDX-License-Identifier: GPL-3.0-or-later
// Times one example's match in the core compiled for the browser, driven under Node as
// the page drives it, against tardomil-sim on the same machine in the same run; and,
// apart, building the trace once the match is over.
// usage: node nucleo_node.mjs BUILD/web/cmake/web/tardomil_node.js tardomil-sim EXAMPLE [REPETITIONS]
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [glue, simulador, exemplo, vezesTexto] = process.argv.slice(2);
const vezes = Number(vezesTexto ?? 5);
const Tardomil = createRequire(import.meta.url)(path.resolve(glue));
const modulo = await Tardomil({ wasmBinary: readFileSync(glue.replace(/\.js$/, ".wasm")) });
const texto = readFileSync(exemplo).toString("latin1").replace(/\r\n?/g, "\n");

const melhor = (medidas) => Math.min(...medidas);
const mede = (corpo) => {
  const inicio = process.hrtime.bigint();
  corpo();
  return Number(process.hrtime.bigint() - inicio) / 1e6;
};

const partidas = [];
const tracos = [];
for (let i = 0; i < vezes; ++i) {
  const sessao = new modulo.Sessao();
  sessao.defineSemente(42);
  sessao.defineTexto(texto);
  partidas.push(mede(() => {
    sessao.iniciarSimulacao();
    while (sessao.continua() !== null);
  }));
  tracos.push(mede(() => sessao.traco()));
  sessao.delete();
}
const nativas = [];
for (let i = 0; i < vezes; ++i)
  nativas.push(mede(() => execFileSync(simulador, ["--eventos", "--semente", "42", exemplo])));

const [p, t, n] = [melhor(partidas), melhor(tracos), melhor(nativas)];
console.log(`partida no núcleo sob Node: ${p.toFixed(1)} ms (melhor de ${vezes})`);
console.log(`traço pedido depois:        ${t.toFixed(1)} ms`);
console.log(`tardomil-sim --eventos:     ${n.toFixed(1)} ms (processo inteiro)`);
console.log(`razão partida / nativo:     ${(p / n).toFixed(2)}`);
