// SPDX-License-Identifier: GPL-3.0-or-later
// The inspector's large field: the model's view of every cell at the chosen layer (or
// the heat), drawn as large as its box allows and then zoomed and panned by the
// learner (the wheel or a pinch zooms where it points, a drag pans, "+", "−" and
// "Ajustar" zoom from the middle). The cell under the pointer is described beside it,
// and a tap or a pass of the mouse points the model's described cell at it.
import { COLUNAS, LINHAS, type Lugar, type Marcas, PinturaDoInspetor, desenhaNaTela } from "./pintura_inspetor.js";
import type { Celula, Inspetor, VistasDaGrade } from "./tardomil_pagina.js";

const ZOOM_MAXIMO = 8;
const PASSO_DO_ZOOM = 1.5;
// A press that moves less than this is a tap, not a drag.
const TOQUE = 6;

// What a field other than the inspector's own makes of it (an exercise's question).
export interface UsoDoCampo {
  // The cells as they may be seen.
  vistas(): VistasDaGrade;
  // Drawn over the grid.
  sobre(c: CanvasRenderingContext2D, lugar: Lugar): void;
  // Whether the cell under the pointer may be described.
  descreve(): boolean;
  // A click or a tap on a cell.
  aoTocar(celula: Celula): void;
}

export class CampoDoInspetor {
  private zoom = 1;
  // The grid's cell at the middle of the box, in cells from the field's (0, 0).
  private centro = { x: COLUNAS / 2, y: LINHAS / 2 };
  private calor = false;
  private vistas: VistasDaGrade | null = null;
  private readonly ponteiros = new Map<number, { x: number; y: number }>();
  private arrasto: { x: number; y: number; moveu: boolean } | null = null;
  private pinca: { distancia: number; zoom: number } | null = null;
  private sobPonteiro: Celula | null = null;

  constructor(
    private modelo: Inspetor,
    private readonly pintura: PinturaDoInspetor,
    private readonly tela: HTMLCanvasElement,
    private readonly dica: HTMLElement,
    // The learner pointed at a cell.
    private readonly aoApontar: (celula: Celula) => void,
    private readonly uso?: UsoDoCampo,
  ) {
    tela.addEventListener("wheel", (e) => this.roda(e), { passive: false });
    tela.addEventListener("pointerdown", (e) => this.aperta(e));
    tela.addEventListener("pointermove", (e) => this.move(e));
    tela.addEventListener("pointerup", (e) => this.solta(e));
    tela.addEventListener("pointercancel", (e) => this.solta(e));
    tela.addEventListener("pointerleave", () => this.mostraDica(null));
    new ResizeObserver(() => this.desenha()).observe(tela);
  }

  mostraCalor(calor: boolean): void {
    this.calor = calor;
    this.desenha();
  }

  // Another match to show (another exercise opened), at the fit.
  poeModelo(modelo: Inspetor): void {
    this.modelo = modelo;
    this.sobPonteiro = null;
    this.dica.hidden = true;
    this.ajusta();
  }

  // The model's field changed: draw it anew, and say again what stands under the pointer.
  atualiza(): void {
    this.vistas = this.uso ? this.uso.vistas() : this.modelo.vistas();
    this.desenha();
    if (this.sobPonteiro) this.mostraDica(this.sobPonteiro);
  }

  aproxima(fator: number, ponto?: { x: number; y: number }): void {
    const { largura, altura } = this.tamanho();
    const alvo = ponto ?? { x: largura / 2, y: altura / 2 };
    const antes = this.celulaEm(alvo.x, alvo.y);
    this.zoom = Math.min(Math.max(this.zoom * fator, 1), ZOOM_MAXIMO);
    const lado = this.lado();
    this.centro = { x: antes.x - (alvo.x - largura / 2) / lado, y: antes.y - (alvo.y - altura / 2) / lado };
    this.limita();
    this.desenha();
  }

  ajusta(): void {
    this.zoom = 1;
    this.centro = { x: COLUNAS / 2, y: LINHAS / 2 };
    this.desenha();
  }

  // Zoomed in, a drag on a touch screen pans the field instead of the page.
  desenha(): void {
    this.tela.classList.toggle("ampliado", this.zoom > 1);
    desenhaNaTela(this.tela, (c, largura, altura) => this.desenhaEm(c, largura, altura));
  }

  // The field as the box shows it now, onto any context of that size in CSS pixels.
  desenhaEm(c: CanvasRenderingContext2D, largura: number, altura: number): void {
    c.fillStyle = "#fff";
    c.fillRect(0, 0, largura, altura);
    if (!this.vistas) return;
    const marcas: Marcas = {
      calor: this.calor, calorMaximo: this.modelo.calorMaximo(), caminho: this.modelo.caminho(),
      rota: this.modelo.rota(), apontada: this.modelo.celulaApontada(), encontro: null,
    };
    const lugar = this.lugar(largura, altura);
    this.pintura.grade(c, this.vistas, lugar, marcas, { largura, altura });
    this.uso?.sobre(c, lugar);
  }

  // The side of a cell in CSS pixels, as drawn now: at the fit, the grid fills the box.
  lado(): number {
    const { largura, altura } = this.tamanho();
    const grade = 2 * (this.vistas?.grade.margem ?? 0);
    return Math.min(largura / (COLUNAS + grade), altura / (LINHAS + grade)) * this.zoom;
  }

  private tamanho() {
    return { largura: this.tela.clientWidth, altura: this.tela.clientHeight };
  }

  private lugar(largura: number, altura: number) {
    const lado = this.lado();
    return { lado, x0: largura / 2 - this.centro.x * lado, y0: altura / 2 - this.centro.y * lado };
  }

  private celulaEm(x: number, y: number) {
    const { largura, altura } = this.tamanho();
    const { lado, x0, y0 } = this.lugar(largura, altura);
    return { x: (x - x0) / lado, y: (y - y0) / lado };
  }

  // Zoomed in, the view keeps to the grid; at its fit, the grid stays in the middle.
  private limita(): void {
    const margem = this.vistas?.grade.margem ?? 0;
    const { largura, altura } = this.tamanho();
    const lado = this.lado();
    const prende = (valor: number, meiaVista: number, de: number, ate: number) =>
      ate - de <= 2 * meiaVista ? (de + ate) / 2 : Math.min(Math.max(valor, de + meiaVista), ate - meiaVista);
    this.centro = {
      x: prende(this.centro.x, largura / 2 / lado, -margem, COLUNAS + margem),
      y: prende(this.centro.y, altura / 2 / lado, -margem, LINHAS + margem),
    };
  }

  private ponto(e: PointerEvent | WheelEvent) {
    const caixa = this.tela.getBoundingClientRect();
    return { x: e.clientX - caixa.left, y: e.clientY - caixa.top };
  }

  private roda(e: WheelEvent): void {
    e.preventDefault();
    this.aproxima(Math.pow(PASSO_DO_ZOOM, -Math.sign(e.deltaY)), this.ponto(e));
  }

  private aperta(e: PointerEvent): void {
    this.tela.setPointerCapture(e.pointerId);
    this.ponteiros.set(e.pointerId, this.ponto(e));
    if (this.ponteiros.size === 2) {
      this.arrasto = null;
      this.pinca = { distancia: this.distancia(), zoom: this.zoom };
    } else {
      this.arrasto = { ...this.ponto(e), moveu: false };
    }
  }

  private move(e: PointerEvent): void {
    const agora = this.ponto(e);
    if (this.ponteiros.has(e.pointerId)) this.ponteiros.set(e.pointerId, agora);
    if (this.pinca && this.ponteiros.size === 2) {
      const [a, b] = [...this.ponteiros.values()];
      this.aproxima(this.pinca.zoom * (this.distancia() / this.pinca.distancia) / this.zoom,
        { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
      return;
    }
    if (this.arrasto && this.ponteiros.has(e.pointerId)) {
      const dx = agora.x - this.arrasto.x;
      const dy = agora.y - this.arrasto.y;
      if (!this.arrasto.moveu && Math.hypot(dx, dy) < TOQUE) return;
      this.arrasto = { ...agora, moveu: true };
      this.centro = { x: this.centro.x - dx / this.lado(), y: this.centro.y - dy / this.lado() };
      this.limita();
      this.desenha();
      return;
    }
    if (e.pointerType === "mouse") this.aponta(agora);
  }

  private solta(e: PointerEvent): void {
    if (this.arrasto && !this.arrasto.moveu && this.ponteiros.size === 1) {
      this.aponta(this.ponto(e));
      if (this.sobPonteiro) this.uso?.aoTocar(this.sobPonteiro);
    }
    this.ponteiros.delete(e.pointerId);
    if (this.ponteiros.size < 2) this.pinca = null;
    if (this.ponteiros.size === 0) this.arrasto = null;
  }

  private distancia(): number {
    const [a, b] = [...this.ponteiros.values()];
    return Math.max(1, Math.hypot(a.x - b.x, a.y - b.y));
  }

  private aponta(ponto: { x: number; y: number }): void {
    const celula = this.celulaEm(ponto.x, ponto.y);
    const x = Math.floor(celula.x);
    const y = Math.floor(celula.y);
    const margem = this.vistas?.grade.margem ?? 0;
    const naGrade = x >= -margem && y >= -margem && x < COLUNAS + margem && y < LINHAS + margem;
    if (!naGrade) return this.mostraDica(null);
    if (this.sobPonteiro?.x !== x || this.sobPonteiro?.y !== y) this.aoApontar({ x, y });
    this.mostraDica({ x, y }, ponto);
  }

  // The cell's description beside the pointer, kept inside the box.
  private mostraDica(celula: Celula | null, ponto?: { x: number; y: number }): void {
    this.sobPonteiro = celula;
    if (!celula || this.uso?.descreve() === false) {
      this.dica.hidden = true;
      return;
    }
    this.dica.textContent = this.modelo.descricaoDaCelula(celula.x, celula.y);
    this.dica.hidden = false;
    if (!ponto) return;
    const { largura, altura } = this.tamanho();
    const x = ponto.x + 16 + this.dica.offsetWidth > largura ? ponto.x - 8 - this.dica.offsetWidth : ponto.x + 16;
    const y = ponto.y + 16 + this.dica.offsetHeight > altura ? ponto.y - 8 - this.dica.offsetHeight : ponto.y + 16;
    this.dica.style.left = `${Math.max(0, x) + this.tela.offsetLeft}px`;
    this.dica.style.top = `${Math.max(0, y) + this.tela.offsetTop}px`;
  }
}
