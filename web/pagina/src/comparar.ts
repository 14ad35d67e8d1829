// SPDX-License-Identifier: GPL-3.0-or-later
// "Comparar": the chosen search's scene searched by each planner the core compares,
// side by side on small fields. Every number and sentence comes from the core; the
// page only draws them.
import type { BuscaComparada, Celula, Comparacao, Inspetor } from "./tardomil_pagina.js";

const COLUNAS = 25;
const LINHAS = 15;
const LADO = 12;

export class VistaComparar {
  // The search last compared, so that stepping through picks does not search again.
  private comparada: number | null = null;

  constructor(private readonly modelo: Inspetor, private readonly raiz: HTMLElement) {}

  aberta(): boolean {
    return !this.raiz.hidden;
  }

  alterna(): boolean {
    this.raiz.hidden = !this.raiz.hidden;
    this.comparada = null;
    return this.aberta();
  }

  // The record changed: the same search number may now be another search.
  esquece(): void {
    this.comparada = null;
  }

  mostra(): void {
    if (!this.aberta() || this.comparada === this.modelo.buscaEscolhida()) return;
    this.comparada = this.modelo.buscaEscolhida();
    const comparacao = this.modelo.comparacao();
    const frase = this.raiz.querySelector("#frase-manhattan");
    const lista = this.raiz.querySelector("#comparacoes");
    if (!frase || !lista) return;
    frase.textContent = comparacao ? comparacao.fraseManhattan : "Escolha uma busca para compará-la.";
    lista.replaceChildren(...(comparacao?.buscas.map((b) => this.figura(comparacao, b)) ?? []));
  }

  private figura(comparacao: Comparacao, busca: BuscaComparada): HTMLElement {
    const figura = document.createElement("figure");
    const titulo = document.createElement("figcaption");
    titulo.textContent = busca.nome;
    const tela = document.createElement("canvas");
    tela.width = COLUNAS * LADO;
    tela.height = LINHAS * LADO;
    tela.setAttribute("role", "img");
    tela.setAttribute("aria-label", busca.frase);
    const frase = document.createElement("p");
    frase.textContent = busca.frase;
    figura.append(titulo, tela, frase);
    const c = tela.getContext("2d");
    if (c) desenha(c, comparacao, busca);
    return figura;
  }
}

function desenha(c: CanvasRenderingContext2D, { cena }: Comparacao, busca: BuscaComparada): void {
  for (let x = 0; x < COLUNAS; ++x)
    for (let y = 0; y < LINHAS; ++y) {
      c.fillStyle = x === cena.golX && y >= cena.golY1 && y <= cena.golY2 ? "#000" : "#008000";
      c.fillRect(x * LADO, y * LADO, LADO, LADO);
    }
  for (const celula of busca.calor) {
    c.fillStyle = corDoCalor(celula.escolhas, busca.calorMaximo);
    c.fillRect(celula.x * LADO, celula.y * LADO, LADO, LADO);
  }
  c.strokeStyle = "rgba(0, 0, 0, 0.15)";
  c.lineWidth = 1;
  for (let x = 1; x < COLUNAS; ++x) linha(c, [{ x: x * LADO, y: 0 }, { x: x * LADO, y: LINHAS * LADO }]);
  for (let y = 1; y < LINHAS; ++y) linha(c, [{ x: 0, y: y * LADO }, { x: COLUNAS * LADO, y: y * LADO }]);
  for (const alvo of cena.alvos) {
    c.fillStyle = "#00bfff";
    c.fillRect(alvo.x * LADO + LADO / 3, alvo.y * LADO + LADO / 3, LADO / 3, LADO / 3);
  }
  for (const a of cena.adversarios) disco(c, a, "#ff0000", 0.4);
  if (cena.goleiro) disco(c, cena.goleiro, "#800000", 0.4);
  disco(c, cena.bola, "#ffffff", 0.3);
  disco(c, cena.robo, "#0000ff", 0.4);
  c.strokeStyle = "#00ff00";
  c.lineWidth = 3;
  linha(c, busca.rota.map((p) => ({ x: (p.x + 0.5) * LADO, y: (p.y + 0.5) * LADO })));
  if (busca.encontro) {
    c.strokeStyle = "#ff3030";
    c.lineWidth = 3;
    c.strokeRect(busca.encontro.x * LADO - 2, busca.encontro.y * LADO - 2, LADO + 4, LADO + 4);
  }
}

// The desktop window's heat scale: cream for one pick, dark red for the most picked cell.
function corDoCalor(escolhas: number, maximo: number): string {
  const parte = maximo <= 1 ? 1 : (escolhas - 1) / (maximo - 1);
  const mistura = (pouco: number, muito: number) => Math.round(pouco + (muito - pouco) * parte);
  return `rgb(${mistura(255, 140)}, ${mistura(245, 0)}, ${mistura(200, 40)})`;
}

function linha(c: CanvasRenderingContext2D, pontos: Celula[]): void {
  c.beginPath();
  pontos.forEach((p, i) => (i === 0 ? c.moveTo(p.x, p.y) : c.lineTo(p.x, p.y)));
  c.stroke();
}

function disco(c: CanvasRenderingContext2D, celula: Celula, cor: string, raio: number): void {
  c.fillStyle = cor;
  c.strokeStyle = "#000";
  c.lineWidth = 1;
  c.beginPath();
  c.arc((celula.x + 0.5) * LADO, (celula.y + 0.5) * LADO, LADO * raio, 0, 2 * Math.PI);
  c.fill();
  c.stroke();
}
