// SPDX-License-Identifier: GPL-3.0-or-later
// How the inspector draws a cell and a grid of cells, on any canvas context: the shapes
// the core gives for each cell (the same the desktop window and the SVG pictures
// draw), so that the layer's field, "Comparar" and the legend draw alike.
import { corCss } from "./cores.js";
import type { Celula, Forma, ModuloTardomil, TracoNaGrade, Vista, VistasDaGrade } from "./tardomil_pagina.js";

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

// Asked of the core again once this many different cells have been drawn at one size.
const FORMAS_GUARDADAS = 4000;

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

// What a cell's shapes depend on, as one text: most cells of a grid look alike.
function chave(v: Vista, ...resto: (number | boolean)[]): string {
  const partes: (string | number | boolean)[] = [];
  for (const valor of Object.values(v)) partes.push(typeof valor === "object" ? valor.value : valor);
  return partes.concat(resto).join(",");
}

export class PinturaDoInspetor {
  private readonly linhasEntreCelulas: TracoNaGrade;
  private readonly bordaDoCampo: TracoNaGrade;
  // The shapes the core gave, by cell, for the side they were asked at.
  private guardadas = new Map<string, Forma[]>();
  private ladoGuardado = 0;

  constructor(private readonly modulo: ModuloTardomil) {
    this.linhasEntreCelulas = modulo.linhasEntreCelulas();
    this.bordaDoCampo = modulo.bordaDoCampo();
  }

  // The ground and what covers it whole: field, goal or margin, then the layer's node or the heat.
  fundo(c: CanvasRenderingContext2D, x: number, y: number, lado: number, v: Vista, fora: boolean, marcas: Marcas) {
    const formas = this.formas(lado, chave(v, 0, fora, marcas.calor, marcas.calorMaximo),
      () => this.modulo.fundoDaCelula(v, lado, fora, marcas.calor, marcas.calorMaximo));
    for (const forma of formas) this.forma(c, x, y, forma);
  }

  // What stands on the cell, each mark in a place of its own.
  frente(c: CanvasRenderingContext2D, x: number, y: number, lado: number, v: Vista, calor: boolean) {
    const formas = this.formas(lado, chave(v, 1, calor), () => this.modulo.frenteDaCelula(v, lado, calor));
    for (const forma of formas) this.forma(c, x, y, forma);
  }

  // A line through the centres of cells: the final route (thick) or the path to the pick (dashed).
  linha(c: CanvasRenderingContext2D, pontos: { x: number; y: number }[], lado: number, rota: boolean) {
    this.traco(c, pontos, this.modulo.linhaPelasCelulas(lado, rota), true);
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
    for (let x = -margem; x <= COLUNAS + margem; ++x)
      this.traco(c, [{ x: x0 + x * lado + 0.5, y: y0 - margem * lado },
        { x: x0 + x * lado + 0.5, y: y0 + (LINHAS + margem) * lado }], this.linhasEntreCelulas, false);
    for (let y = -margem; y <= LINHAS + margem; ++y)
      this.traco(c, [{ x: x0 - margem * lado, y: y0 + y * lado + 0.5 },
        { x: x0 + (COLUNAS + margem) * lado, y: y0 + y * lado + 0.5 }], this.linhasEntreCelulas, false);
    if (margem > 0) {
      const borda = this.bordaDoCampo;
      this.traco(c, [{ x: x0, y: y0 }, { x: x0 + COLUNAS * lado, y: y0 }, { x: x0 + COLUNAS * lado, y: y0 + LINHAS * lado },
        { x: x0, y: y0 + LINHAS * lado }, { x: x0, y: y0 }], borda, false);
    }
    const centros = (lista: Celula[]) => lista.map((p) => ({ x: x0 + (p.x + 0.5) * lado, y: y0 + (p.y + 0.5) * lado }));
    this.linha(c, centros(marcas.caminho), lado, false);
    this.linha(c, centros(marcas.rota), lado, true);
    for (const { v, sx, sy } of celulas) this.frente(c, sx, sy, lado, v, marcas.calor);
    const m = this.modulo;
    if (marcas.encontro)
      this.forma(c, x0 + marcas.encontro.x * lado, y0 + marcas.encontro.y * lado, m.anelDoEncontro(lado));
    if (marcas.apontada)
      this.forma(c, x0 + marcas.apontada.x * lado, y0 + marcas.apontada.y * lado, m.molduraDaApontada(lado));
  }

  private formas(lado: number, qual: string, pede: () => Forma[]): Forma[] {
    if (lado !== this.ladoGuardado || this.guardadas.size > FORMAS_GUARDADAS) {
      this.guardadas = new Map();
      this.ladoGuardado = lado;
    }
    let formas = this.guardadas.get(qual);
    if (formas === undefined) {
      formas = pede();
      this.guardadas.set(qual, formas);
    }
    return formas;
  }

  private tracejado(c: CanvasRenderingContext2D, tracejada: boolean, largura: number) {
    c.setLineDash(tracejada ? [this.modulo.TRACEJADO_TRACO * largura, this.modulo.TRACEJADO_VAO * largura] : []);
  }

  private traco(c: CanvasRenderingContext2D, pontos: { x: number; y: number }[], traco: TracoNaGrade, redondo: boolean) {
    if (pontos.length < 2) return;
    c.save();
    c.globalAlpha = traco.opacidade;
    c.strokeStyle = corCss(traco.cor);
    c.lineWidth = traco.largura;
    this.tracejado(c, traco.tracejada, traco.largura);
    c.lineCap = redondo ? "round" : "square";
    c.lineJoin = redondo ? "round" : "miter";
    c.beginPath();
    pontos.forEach((p, i) => (i === 0 ? c.moveTo(p.x, p.y) : c.lineTo(p.x, p.y)));
    c.stroke();
    c.restore();
  }

  // One shape of a cell whose upper left corner is (x, y).
  forma(c: CanvasRenderingContext2D, x: number, y: number, f: Forma) {
    const { Retangulo, Circulo, Texto } = this.modulo.FormaNaCelula;
    if (f.forma === Texto) {
      texto(c, x, y, f, this.modulo);
      return;
    }
    c.beginPath();
    if (f.forma === Retangulo) c.rect(x + f.x, y + f.y, f.largura, f.altura);
    else if (f.forma === Circulo) c.arc(x + f.x, y + f.y, f.raio, 0, 2 * Math.PI);
    else {
      f.pontos.forEach((p, i) => (i === 0 ? c.moveTo(x + p.x, y + p.y) : c.lineTo(x + p.x, y + p.y)));
      c.closePath();
    }
    if (f.preenchida) {
      c.fillStyle = corCss(f.preenchimento);
      c.fill();
    }
    if (f.larguraDoTraco > 0) {
      c.strokeStyle = corCss(f.traco);
      c.lineWidth = f.larguraDoTraco;
      c.lineCap = "square";
      c.lineJoin = "miter";
      this.tracejado(c, f.tracejada, f.larguraDoTraco);
      c.stroke();
      c.setLineDash([]);
    }
  }
}

// Bold, with a light halo when the shape asks for one, readable on any ground; it may
// spill out of its box rather than lose a digit.
function texto(c: CanvasRenderingContext2D, x: number, y: number, f: Forma, modulo: ModuloTardomil) {
  const { EmbaixoAEsquerda, EmbaixoADireita } = modulo.LugarDoTexto;
  c.font = `bold ${f.pixels}px sans-serif`;
  let px = x + f.x + f.largura / 2;
  let py = y + f.y + f.altura / 2;
  c.textAlign = "center";
  c.textBaseline = "middle";
  if (f.lugar === EmbaixoAEsquerda || f.lugar === EmbaixoADireita) {
    const esquerda = f.lugar === EmbaixoAEsquerda;
    px = x + f.x + (esquerda ? 0 : f.largura);
    py = y + f.y + f.altura;
    c.textAlign = esquerda ? "left" : "right";
    c.textBaseline = "bottom";
  }
  if (f.halo) {
    c.fillStyle = "rgba(255, 255, 255, 0.86)";
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) c.fillText(f.texto, px + dx, py + dy);
  }
  c.fillStyle = corCss(f.preenchimento);
  c.fillText(f.texto, px, py);
}
