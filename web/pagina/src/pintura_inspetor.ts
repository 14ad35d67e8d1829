// SPDX-License-Identifier: GPL-3.0-or-later
// How the inspector draws a cell and a grid of cells, on any canvas context: the same
// marks, colours and order as the desktop window, all from the core's tables, so that
// the layer's field, "Comparar" and the legend draw alike.
import { corCss } from "./cores.js";
import type {
  Celula, CoisaDaCelula, EstadoDoNoh, ModuloTardomil, MolduraDaCelula, Vista, VistasDaGrade,
} from "./tardomil_pagina.js";

export const COLUNAS = 25;
export const LINHAS = 15;

// Where a grid stands on a context: the side of a cell and the corner of the field's (0, 0).
export interface Lugar { lado: number; x0: number; y0: number }

// What a grid shows beside its cells' views.
export interface Marcas {
  calor: boolean;
  calorMaximo: number;
  caminho: Celula[];
  rota: Celula[];
  apontada: Celula | null;
  // The cell where a route without time meets an opponent, ringed in red.
  encontro: Celula | null;
}

const largura = (lado: number) => Math.max(2, Math.floor(lado / 10));

// Draws at the canvas's box size in CSS pixels, sharp on any screen.
export function desenhaNaTela(tela: HTMLCanvasElement,
  desenha: (c: CanvasRenderingContext2D, largura: number, altura: number) => void): void {
  const largura = tela.clientWidth;
  const altura = tela.clientHeight;
  const razao = devicePixelRatio || 1;
  const w = Math.max(1, Math.round(largura * razao));
  const h = Math.max(1, Math.round(altura * razao));
  if (tela.width !== w || tela.height !== h) {
    tela.width = w;
    tela.height = h;
  }
  const c = tela.getContext("2d");
  if (!c) return;
  c.setTransform(razao, 0, 0, razao, 0, 0);
  desenha(c, largura, altura);
}

export class PinturaDoInspetor {
  private readonly coisas: CoisaDaCelula[];
  private readonly molduras: MolduraDaCelula[];
  // The grounds and the nodes' colours, asked once: a grid asks for them at every cell.
  private readonly chaos: string[];
  private readonly nos = new Map<EstadoDoNoh, string>();

  constructor(private readonly modulo: ModuloTardomil) {
    this.coisas = modulo.coisasDaCelula();
    this.molduras = modulo.moldurasDaCelula();
    this.chaos = [[false, false], [true, false], [false, true], [true, true]].map(([gol, fora]) =>
      corCss(modulo.corDoChao(gol, fora)));
    for (const noh of [modulo.EstadoDoNoh.Fechado, modulo.EstadoDoNoh.Aberto]) this.nos.set(noh, corCss(modulo.corDoNoh(noh)));
  }

  // The ground and what covers it whole: field, goal or margin, then the layer's node or the heat.
  fundo(c: CanvasRenderingContext2D, x: number, y: number, lado: number, v: Vista, fora: boolean, marcas: Marcas) {
    c.fillStyle = this.chaos[Number(v.gol) + 2 * Number(fora)];
    c.fillRect(x, y, lado, lado);
    const borda = v.gol ? Math.max(2, Math.floor(lado / 6)) : 1;
    const cor = marcas.calor ? (v.calor > 0 ? corCss(this.modulo.corDoCalor(v.calor, marcas.calorMaximo)) : undefined)
      : this.nos.get(v.noh);
    if (cor === undefined) return;
    c.fillStyle = cor;
    c.fillRect(x + borda, y + borda, lado - 2 * borda, lado - 2 * borda);
  }

  // What stands on the cell, each mark in a place of its own.
  frente(c: CanvasRenderingContext2D, x: number, y: number, lado: number, v: Vista, calor: boolean) {
    const m = this.modulo;
    if (v.adversarioDepois) {
      c.strokeStyle = corCss(m.COR_ADVERSARIO_DEPOIS);
      c.lineWidth = Math.max(1.5, lado / 12);
      c.setLineDash([c.lineWidth * 3, c.lineWidth * 2]);
      circulo(c, x + lado / 2, y + lado / 2, lado * 0.4);
      c.stroke();
      c.setLineDash([]);
    }
    this.discos(c, x, y, lado, v);
    if (v.alvo) {
      const perna = lado * 0.5;
      c.beginPath();
      c.moveTo(x + 1, y + 1);
      c.lineTo(x + 1 + perna, y + 1);
      c.lineTo(x + 1, y + 1 + perna);
      c.closePath();
      c.fillStyle = corCss(m.COR_ALVO);
      c.fill();
      c.strokeStyle = "#000";
      c.lineWidth = 1.2;
      c.stroke();
    }
    if (v.candidato) this.selo(c, x, y, lado, v);
    let recuo = 0;
    for (const moldura of this.molduras) {
      if (!v[moldura.campo]) continue;
      const w = largura(lado);
      const meio = recuo + w / 2;
      c.strokeStyle = corCss(moldura.cor);
      c.lineWidth = w;
      c.setLineDash(moldura.tracejada ? [w * 2, w] : []);
      c.strokeRect(x + meio, y + meio, lado - 2 * meio, lado - 2 * meio);
      c.setLineDash([]);
      if (moldura.recua) recuo += w;
    }
    const pixels = m.pixelsDosNumeros(lado);
    const esperas = v.esperas > 0 ? m.textoDasEsperas(v, lado) : "";
    if (esperas) texto(c, esperas, x + recuo + 1, y + lado - recuo, "left", corCss(m.COR_CAMINHO), pixels);
    const tem = calor ? v.calor > 0 : v.noh !== m.EstadoDoNoh.Nenhum;
    const numero = tem ? m.numeroDaCelula(v, calor, lado) : "";
    if (numero) texto(c, numero, x + lado - recuo - 1, y + lado - recuo, "right", "#000", pixels);
  }

  // A line through the centres of cells: the final route (thick) or the path to the pick (dashed).
  linha(c: CanvasRenderingContext2D, pontos: { x: number; y: number }[], lado: number, rota: boolean) {
    if (pontos.length < 2) return;
    c.strokeStyle = corCss(rota ? this.modulo.COR_ROTA : this.modulo.COR_CAMINHO);
    c.lineWidth = Math.max(2, Math.floor(rota ? lado / 7 : lado / 12));
    c.setLineDash(rota ? [] : [c.lineWidth * 3, c.lineWidth * 2]);
    c.lineCap = "round";
    c.lineJoin = "round";
    c.beginPath();
    pontos.forEach((p, i) => (i === 0 ? c.moveTo(p.x, p.y) : c.lineTo(p.x, p.y)));
    c.stroke();
    c.setLineDash([]);
  }

  // A whole grid, margin included; only the cells that meet the context's visible area
  // (the whole context when none is given) are drawn.
  grade(c: CanvasRenderingContext2D, vistas: VistasDaGrade, lugar: Lugar, marcas: Marcas,
    visivel?: { largura: number; altura: number }): void {
    const margem = vistas.grade.margem;
    const linhas = LINHAS + 2 * margem;
    const { lado, x0, y0 } = lugar;
    const celulas: { x: number; y: number; v: Vista; sx: number; sy: number }[] = [];
    vistas.celulas.forEach((v, i) => {
      const x = Math.floor(i / linhas) - margem;
      const y = (i % linhas) - margem;
      const sx = x0 + x * lado;
      const sy = y0 + y * lado;
      if (visivel && (sx + lado < 0 || sy + lado < 0 || sx > visivel.largura || sy > visivel.altura)) return;
      celulas.push({ x, y, v, sx, sy });
    });
    const fora = (x: number, y: number) => x < 0 || y < 0 || x >= COLUNAS || y >= LINHAS;
    for (const { x, y, v, sx, sy } of celulas) this.fundo(c, sx, sy, lado, v, fora(x, y), marcas);
    c.strokeStyle = "rgba(0, 0, 0, 0.24)";
    c.lineWidth = 1;
    c.beginPath();
    for (let x = -margem; x <= COLUNAS + margem; ++x) {
      c.moveTo(x0 + x * lado + 0.5, y0 - margem * lado);
      c.lineTo(x0 + x * lado + 0.5, y0 + (LINHAS + margem) * lado);
    }
    for (let y = -margem; y <= LINHAS + margem; ++y) {
      c.moveTo(x0 - margem * lado, y0 + y * lado + 0.5);
      c.lineTo(x0 + (COLUNAS + margem) * lado, y0 + y * lado + 0.5);
    }
    c.stroke();
    if (margem > 0) {
      c.strokeStyle = "#fff";
      c.lineWidth = 2;
      c.strokeRect(x0, y0, COLUNAS * lado, LINHAS * lado);
    }
    const centros = (lista: Celula[]) => lista.map((p) => ({ x: x0 + (p.x + 0.5) * lado, y: y0 + (p.y + 0.5) * lado }));
    this.linha(c, centros(marcas.caminho), lado, false);
    this.linha(c, centros(marcas.rota), lado, true);
    for (const { v, sx, sy } of celulas) this.frente(c, sx, sy, lado, v, marcas.calor);
    if (marcas.encontro) {
      c.strokeStyle = corCss(this.modulo.COR_RECUSADO);
      c.lineWidth = 3;
      circulo(c, x0 + (marcas.encontro.x + 0.5) * lado, y0 + (marcas.encontro.y + 0.5) * lado, lado * 0.75);
      c.stroke();
    }
    if (marcas.apontada) {
      c.strokeStyle = corCss(this.modulo.COR_APONTADA);
      c.lineWidth = 3;
      c.strokeRect(x0 + marcas.apontada.x * lado + 2.5, y0 + marcas.apontada.y * lado + 2.5, lado - 5, lado - 5);
    }
  }

  // The things on the cell side by side, smaller the more there are.
  private discos(c: CanvasRenderingContext2D, x: number, y: number, lado: number, v: Vista) {
    const cores = this.coisas.filter((coisa) => v[coisa.campo]).map((coisa) => coisa.cor);
    if (cores.length === 0) return;
    const n = cores.length;
    const raio = lado * (n === 1 ? 0.24 : 0.4 / n + 0.02);
    cores.forEach((cor, i) => {
      const cx = x + lado / 2 + (i - (n - 1) / 2) * (2 * raio + 1);
      const cy = y + lado / 2;
      c.strokeStyle = "#fff";
      c.lineWidth = 1.5;
      circulo(c, cx, cy, raio + 1.2);
      c.stroke();
      c.fillStyle = corCss(cor);
      c.strokeStyle = "#000";
      c.lineWidth = 1.2;
      circulo(c, cx, cy, raio);
      c.fill();
      c.stroke();
    });
  }

  // A candidate's fate: a filled circle at the upper right with its letter where there is room.
  private selo(c: CanvasRenderingContext2D, x: number, y: number, lado: number, v: Vista) {
    const raio = Math.max(3, lado * 0.19);
    const cx = x + lado - raio - 1;
    const cy = y + raio + 1;
    c.fillStyle = corCss(this.modulo.corDoDestino(v.destino));
    c.strokeStyle = "#fff";
    c.lineWidth = 1;
    circulo(c, cx, cy, raio);
    c.fill();
    c.stroke();
    if (raio < 4.5) return;
    c.fillStyle = "#fff";
    c.font = `bold ${Math.round(raio * 1.5)}px sans-serif`;
    c.textAlign = "center";
    c.textBaseline = "middle";
    c.fillText(this.modulo.marcaDoDestino(v.destino), cx, cy + 0.5);
  }
}

function circulo(c: CanvasRenderingContext2D, x: number, y: number, raio: number) {
  c.beginPath();
  c.arc(x, y, raio, 0, 2 * Math.PI);
}

// A small text with a light halo, readable on any ground; it may spill out of its
// cell rather than lose a digit.
function texto(c: CanvasRenderingContext2D, valor: string, x: number, y: number, alinhamento: CanvasTextAlign,
  cor: string, pixels: number) {
  c.font = `bold ${pixels}px sans-serif`;
  c.textAlign = alinhamento;
  c.textBaseline = "bottom";
  c.fillStyle = "rgba(255, 255, 255, 0.86)";
  for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) c.fillText(valor, x + dx, y + dy);
  c.fillStyle = cor;
  c.fillText(valor, x, y);
}
