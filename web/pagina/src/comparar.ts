// SPDX-License-Identifier: GPL-3.0-or-later
// "Comparar": the chosen search's scene searched by each planner the core compares,
// side by side on fields drawn as the inspector's (the margin for the picks off the
// field included): the picks as heat on one scale for all, with its key, the route
// with its waits, and where the planner without time would meet an opponent. Every
// number and sentence comes from the core; the page only draws them.
import { corCss } from "./cores.js";
import { t } from "./idioma.js";
import { COLUNAS, LINHAS, PinturaDoInspetor, desenhaNaTela } from "./pintura_inspetor.js";
import type { BuscaComparada, ComparacaoBusca, Inspetor, ModuloTardomil } from "./tardomil_pagina.js";

const FAIXA = 14;
const FONTE = 13;

export class VistaComparar {
  // The search last compared, so that stepping through picks does not search again.
  private comparada: number | null = null;
  private comparacao: ComparacaoBusca | null = null;

  constructor(private readonly modulo: ModuloTardomil, private readonly modelo: Inspetor,
    private readonly pintura: PinturaDoInspetor, private readonly raiz: HTMLElement) {
    new ResizeObserver(() => this.redesenha()).observe(raiz);
  }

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
    this.comparacao = this.modelo.comparacao();
    const comparacao = this.comparacao;
    const frase = this.raiz.querySelector("#frase-manhattan");
    const escala = this.raiz.querySelector<HTMLCanvasElement>("#escala-calor");
    const lista = this.raiz.querySelector("#comparacoes");
    if (!frase || !escala || !lista) return;
    frase.textContent = comparacao ? comparacao.fraseManhattan : t("Escolha uma busca para compará-la.");
    escala.hidden = !comparacao;
    if (comparacao) escala.setAttribute("aria-label", t("%1: de 1 a %2", comparacao.tituloDaEscala, comparacao.calorMaximo));
    lista.replaceChildren(...(comparacao?.buscas.map((b) => this.figura(b)) ?? []));
    if (comparacao) (lista as HTMLElement).style.setProperty("--colunas", String(this.modulo.colunasDaComparacao(comparacao)));
    this.redesenha();
  }

  private figura(busca: BuscaComparada): HTMLElement {
    const figura = document.createElement("figure");
    const titulo = document.createElement("figcaption");
    titulo.textContent = busca.nome;
    const descricao = document.createElement("p");
    descricao.className = "descricao-planejador";
    descricao.textContent = busca.descricao;
    const tela = document.createElement("canvas");
    tela.className = "campo-comparado";
    tela.setAttribute("role", "img");
    tela.setAttribute("aria-label", `${busca.nome}: ${busca.frase}`);
    const frase = document.createElement("p");
    frase.textContent = busca.frase;
    figura.append(titulo, descricao, tela, frase);
    return figura;
  }

  // Each canvas at its box's size: the fields grow with the page.
  private redesenha(): void {
    const comparacao = this.comparacao;
    if (!this.aberta() || !comparacao) return;
    const escala = this.raiz.querySelector<HTMLCanvasElement>("#escala-calor");
    if (escala) desenhaNaTela(escala, (c, l, a) => this.desenhaEscala(c, l, a, comparacao));
    this.raiz.querySelectorAll<HTMLCanvasElement>("canvas.campo-comparado").forEach((tela, i) =>
      desenhaNaTela(tela, (c, l, a) => this.desenhaBusca(c, l, a, comparacao, comparacao.buscas[i])));
  }

  desenhaBusca(c: CanvasRenderingContext2D, largura: number, altura: number, comparacao: ComparacaoBusca,
    busca: BuscaComparada): void {
    const margem = busca.vistas.grade.margem;
    const lado = Math.min(largura / (COLUNAS + 2 * margem), altura / (LINHAS + 2 * margem));
    const x0 = (largura - (COLUNAS + 2 * margem) * lado) / 2 + margem * lado;
    const y0 = (altura - (LINHAS + 2 * margem) * lado) / 2 + margem * lado;
    c.clearRect(0, 0, largura, altura);
    this.pintura.grade(c, busca.vistas, { lado, x0, y0 }, {
      calor: true, calorMaximo: comparacao.calorMaximo, caminho: [], rota: busca.busca.rota, apontada: null,
      encontro: busca.encontro?.colisao.celula ?? null,
    });
  }

  // The heat scale the fields share, pale to dark, with the counts the core names.
  desenhaEscala(c: CanvasRenderingContext2D, largura: number, altura: number, comparacao: ComparacaoBusca): void {
    const m = this.modulo;
    const margem = 12;
    const linha = altura / 3;
    c.clearRect(0, 0, largura, altura);
    c.font = `${FONTE}px sans-serif`;
    c.textBaseline = "middle";
    c.textAlign = "left";
    c.fillStyle = "#111";
    c.fillText(comparacao.tituloDaEscala, 0, linha / 2, largura);
    const faixa = { x: margem, y: linha + 2, largura: largura - 2 * margem };
    for (let x = 0; x < faixa.largura; ++x) {
      c.fillStyle = corCss(m.corDaParteDoCalor(x / Math.max(1, faixa.largura - 1)));
      c.fillRect(faixa.x + x, faixa.y, 1.5, FAIXA);
    }
    c.strokeStyle = "#888";
    c.lineWidth = 1;
    c.strokeRect(faixa.x + 0.5, faixa.y + 0.5, faixa.largura - 1, FAIXA - 1);
    c.fillStyle = "#111";
    c.strokeStyle = "#111";
    c.textAlign = "center";
    for (const marca of m.marcasDaEscala(comparacao.calorMaximo)) {
      const x = faixa.x + m.parteDoCalor(marca, comparacao.calorMaximo) * (faixa.largura - 1);
      c.beginPath();
      c.moveTo(x, faixa.y + FAIXA);
      c.lineTo(x, faixa.y + FAIXA + 3);
      c.stroke();
      const w = c.measureText(String(marca)).width;
      c.fillText(String(marca), Math.min(Math.max(x, w / 2), largura - w / 2), faixa.y + FAIXA + 3 + linha / 2);
    }
  }
}
