// SPDX-License-Identifier: GPL-3.0-or-later
// Picks per search over the match, one bar each as tall as its picks and coloured by
// how the search ended, with the core's axis, labels and key, as the desktop window
// draws it. The chosen bar is outlined and pointed at, and its label always drawn; a
// click anywhere in a bar's column chooses that search, however short the bar.
import { corCss } from "./cores.js";
import { desenhaNaTela } from "./pintura_inspetor.js";
import type { FimDaBusca, Inspetor, ModuloTardomil } from "./tardomil_pagina.js";

const FONTE = 13;
const LINHA = 17;
const FOLGA = 6;
const SETA = 6;

interface Partes {
  barras: { x: number; y: number; largura: number; altura: number };
  rotulos: number;
  legenda: number;
  eixo: number;
}

export class GraficoDasBuscas {
  private barras: { escolhas: number; fim: FimDaBusca }[] = [];

  constructor(private readonly modulo: ModuloTardomil, private readonly modelo: Inspetor,
    private readonly tela: HTMLCanvasElement, aoEscolher: (busca: number) => void) {
    tela.addEventListener("click", (e) => {
      const busca = this.buscaEm(e);
      if (busca >= 0) aoEscolher(busca);
    });
    tela.addEventListener("mousemove", (e) => {
      const busca = this.buscaEm(e);
      tela.title = busca >= 0 ? this.modelo.linha(busca).explicacao : "";
    });
    new ResizeObserver(() => this.desenha()).observe(tela);
  }

  // Catches up with the model's searches.
  sincroniza(): void {
    this.barras = Array.from({ length: this.modelo.numBuscas() }, (_, i) => {
      const linha = this.modelo.linha(i);
      return { escolhas: linha.escolhas, fim: linha.fim };
    });
    this.desenha();
  }

  desenha(): void {
    desenhaNaTela(this.tela, (c, largura, altura) => this.desenhaEm(c, largura, altura));
  }

  desenhaEm(c: CanvasRenderingContext2D, largura: number, altura: number): void {
    const m = this.modulo;
    c.fillStyle = "#fff";
    c.fillRect(0, 0, largura, altura);
    c.textBaseline = "middle";
    c.fillStyle = "#000";
    c.font = `bold ${FONTE}px sans-serif`;
    c.textAlign = "center";
    c.fillText(m.tituloDoGrafico(), largura / 2, 2 + LINHA / 2);
    const partes = this.partes(c, largura, altura);
    this.desenhaEixo(c, partes, largura);
    this.desenhaBarras(c, partes);
    this.desenhaRotulos(c, partes, largura);
    this.desenhaLegenda(c, largura, partes.legenda);
  }

  private maximo(): number {
    return Math.max(0, ...this.barras.map((b) => b.escolhas));
  }

  private linhasDaLegenda(c: CanvasRenderingContext2D, largura: number): number {
    let linhas = 1;
    let x = 0;
    for (const fim of this.modulo.desfechosDoGrafico()) {
      const item = LINHA + 4 + c.measureText(this.modulo.nomeDoDesfecho(fim)).width + 2 * FOLGA;
      if (x > 0 && x + item > largura) {
        ++linhas;
        x = 0;
      }
      x += item;
    }
    return linhas;
  }

  private partes(c: CanvasRenderingContext2D, largura: number, altura: number): Partes {
    c.font = `${FONTE}px sans-serif`;
    const legenda = altura - (this.linhasDaLegenda(c, largura - 8) * LINHA + 4);
    const rotulos = legenda - LINHA - SETA - 4;
    const eixo = c.measureText(String(this.modulo.eixoDasEscolhas(this.maximo()).topo)).width + 8;
    const topo = 2 + 2 * LINHA;
    return {
      barras: { x: eixo, y: topo, largura: Math.max(1, largura - eixo - 6), altura: Math.max(1, rotulos - topo) },
      rotulos, legenda, eixo,
    };
  }

  private larguraDaBarra(partes: Partes): number {
    return this.barras.length === 0 ? 1 : partes.barras.largura / this.barras.length;
  }

  private buscaEm(e: MouseEvent): number {
    const caixa = this.tela.getBoundingClientRect();
    const c = this.tela.getContext("2d");
    if (!c || this.barras.length === 0) return -1;
    const partes = this.partes(c, caixa.width, caixa.height);
    const x = e.clientX - caixa.left - partes.barras.x;
    const y = e.clientY - caixa.top;
    if (y < partes.barras.y || y > partes.rotulos + LINHA + SETA + 2 || x < 0 || x > partes.barras.largura) return -1;
    return Math.min(Math.floor(x / this.larguraDaBarra(partes)), this.barras.length - 1);
  }

  private desenhaEixo(c: CanvasRenderingContext2D, partes: Partes, largura: number): void {
    const { passo, topo } = this.modulo.eixoDasEscolhas(this.maximo());
    const area = partes.barras;
    c.font = `${FONTE}px sans-serif`;
    c.textAlign = "right";
    c.lineWidth = 1;
    for (let valor = 0; valor <= topo; valor += passo) {
      const y = Math.round(area.y + area.altura - (valor * area.altura) / topo) + 0.5;
      c.strokeStyle = "#bbb";
      c.beginPath();
      c.moveTo(area.x, y);
      c.lineTo(Math.min(largura, area.x + area.largura), y);
      c.stroke();
      c.fillStyle = "#000";
      c.fillText(String(valor), partes.eixo - 4, y);
    }
  }

  // Heights in proportion to the picks: one pick among thousands is a line of one
  // pixel, but its column takes a click all the same.
  private desenhaBarras(c: CanvasRenderingContext2D, partes: Partes): void {
    const area = partes.barras;
    const { topo } = this.modulo.eixoDasEscolhas(this.maximo());
    const largura = this.larguraDaBarra(partes);
    const escolhida = this.modelo.buscaEscolhida();
    const altura = (escolhas: number) => Math.max(1, (escolhas * area.altura) / topo);
    if (escolhida >= 0 && escolhida < this.barras.length) {
      c.fillStyle = "#eeeae0";
      c.fillRect(area.x + Math.floor(escolhida * largura), area.y, Math.max(1, Math.floor(largura)), area.altura);
    }
    this.barras.forEach((barra, i) => {
      c.fillStyle = corCss(this.modulo.corDoDesfecho(barra.fim));
      c.fillRect(area.x + i * largura + largura * 0.1, area.y + area.altura - altura(barra.escolhas),
        Math.max(1, largura * 0.8), altura(barra.escolhas));
    });
    if (escolhida < 0 || escolhida >= this.barras.length) return;
    const x = area.x + escolhida * largura;
    const h = altura(this.barras[escolhida].escolhas);
    c.strokeStyle = "#000";
    c.lineWidth = 2;
    c.strokeRect(x + largura * 0.1 - 1, area.y + area.altura - h - 1, Math.max(1, largura * 0.8) + 2, h + 2);
    const meio = x + largura / 2;
    const alto = partes.rotulos + 1;
    c.fillStyle = "#000";
    c.beginPath();
    c.moveTo(meio, alto);
    c.lineTo(meio - SETA, alto + SETA);
    c.lineTo(meio + SETA, alto + SETA);
    c.closePath();
    c.fill();
  }

  // The chosen label first, then the others that touch no label already drawn, each
  // kept inside the canvas at either end.
  private desenhaRotulos(c: CanvasRenderingContext2D, partes: Partes, largura: number): void {
    const total = this.barras.length;
    if (total === 0) return;
    const escolhida = this.modelo.buscaEscolhida();
    const texto = (busca: number) => this.modelo.rotuloNoGrafico(busca);
    c.font = `bold ${FONTE}px sans-serif`;
    let maisLargo = 0;
    for (let busca = 0; busca < total; ++busca) maisLargo = Math.max(maisLargo, c.measureText(texto(busca)).width);
    const larguraDaBarra = this.larguraDaBarra(partes);
    const porRotulo = Math.ceil((maisLargo + FOLGA) / larguraDaBarra);
    const y = partes.rotulos + SETA + 2 + LINHA / 2;
    const ocupados: [number, number][] = [];
    c.textAlign = "left";
    c.fillStyle = "#000";
    for (const busca of this.modulo.buscasRotuladas(total, porRotulo, escolhida)) {
      c.font = `${busca === escolhida ? "bold " : ""}${FONTE}px sans-serif`;
      const w = c.measureText(texto(busca)).width + 2;
      const meio = partes.barras.x + (busca + 0.5) * larguraDaBarra;
      const esquerda = Math.min(Math.max(meio - w / 2, 0), Math.max(0, largura - w));
      const lugar: [number, number] = [esquerda - FOLGA / 2, esquerda + w + FOLGA / 2];
      if (ocupados.some(([a, b]) => a < lugar[1] && lugar[0] < b)) continue;
      ocupados.push(lugar);
      c.fillText(texto(busca), esquerda + 1, y);
    }
  }

  private desenhaLegenda(c: CanvasRenderingContext2D, largura: number, topo: number): void {
    c.font = `${FONTE}px sans-serif`;
    c.textAlign = "left";
    let x = 4;
    let y = topo + 2;
    for (const fim of this.modulo.desfechosDoGrafico()) {
      const nome = this.modulo.nomeDoDesfecho(fim);
      const item = LINHA + 4 + c.measureText(nome).width + 2 * FOLGA;
      if (x > 4 && x + item > largura - 4) {
        x = 4;
        y += LINHA;
      }
      c.fillStyle = corCss(this.modulo.corDoDesfecho(fim));
      c.fillRect(x, y + 3, LINHA - 6, LINHA - 6);
      c.fillStyle = "#000";
      c.fillText(nome, x + LINHA, y + LINHA / 2);
      x += item;
    }
  }
}
