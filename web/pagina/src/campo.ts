// SPDX-License-Identifier: GPL-3.0-or-later
// The field: draws the 375 colours the core holds and turns pointer, touch and keys
// into the core's editing commands. It knows no rule of the game.
import { corCss } from "./cores.js";
import type { Entidade, ModuloTardomil, Sessao } from "./tardomil_pagina.js";

const COLUNAS = 25;
const LINHAS = 15;
const CELULA = 24;

export type Modo = "mover" | "velocidade" | "adicionar" | "goleiro" | "gol" | "remover";

interface Celula {
  x: number;
  y: number;
}

export class Campo {
  private readonly contexto: CanvasRenderingContext2D;
  private segura: { entidade: Entidade; origem: Celula; ultima: Celula } | null = null;
  private cursor: Celula = { x: 12, y: 7 };
  private seta: Celula | null = null;
  private desenhado: { cores: Uint32Array; marcas: string } | null = null;

  constructor(
    private readonly modulo: ModuloTardomil,
    private readonly tela: HTMLCanvasElement,
    private readonly sessao: Sessao,
    private readonly modo: () => Modo,
    private readonly aoEditar: () => void,
  ) {
    const contexto = tela.getContext("2d");
    if (!contexto) throw new Error("sem canvas 2D");
    this.contexto = contexto;
    tela.addEventListener("pointerdown", (e) => this.aperta(e));
    tela.addEventListener("pointermove", (e) => this.arrasta(e));
    tela.addEventListener("pointerup", (e) => this.solta(this.celulaDe(e)));
    tela.addEventListener("pointercancel", () => this.cancela());
    tela.addEventListener("keydown", (e) => this.tecla(e));
    tela.addEventListener("focus", () => this.desenha());
    tela.addEventListener("blur", () => this.desenha());
  }

  // Draws the field when it differs from what is drawn; says whether it did. A match
  // asks at each of its waits, most of which change nothing.
  desenha(): boolean {
    const cores = this.sessao.campo();
    const focado = document.activeElement === this.tela;
    const marcas = JSON.stringify([focado, this.cursor, this.seta, this.segura?.origem]);
    const igual = this.desenhado !== null && this.desenhado.marcas === marcas &&
      this.desenhado.cores.every((cor, i) => cor === cores[i]);
    if (igual) return false;
    this.desenhado = { cores, marcas };
    const c = this.contexto;
    for (let x = 0; x < COLUNAS; ++x)
      for (let y = 0; y < LINHAS; ++y) {
        c.fillStyle = corCss(cores[x * LINHAS + y]);
        c.fillRect(x * CELULA, y * CELULA, CELULA, CELULA);
      }
    c.strokeStyle = "rgba(0,0,0,0.25)";
    c.lineWidth = 1;
    c.beginPath();
    for (let x = 1; x < COLUNAS; ++x) {
      c.moveTo(x * CELULA + 0.5, 0);
      c.lineTo(x * CELULA + 0.5, LINHAS * CELULA);
    }
    for (let y = 1; y < LINHAS; ++y) {
      c.moveTo(0, y * CELULA + 0.5);
      c.lineTo(COLUNAS * CELULA, y * CELULA + 0.5);
    }
    c.stroke();
    if (this.segura && this.seta) this.desenhaSeta(this.segura.origem, this.seta);
    if (focado) {
      c.strokeStyle = "#ff8c00";
      c.lineWidth = 3;
      c.strokeRect(this.cursor.x * CELULA + 1.5, this.cursor.y * CELULA + 1.5, CELULA - 3, CELULA - 3);
    }
    return true;
  }

  private desenhaSeta(de: Celula, ate: Celula): void {
    const c = this.contexto;
    const meio = (v: number) => v * CELULA + CELULA / 2;
    const [x0, y0, x1, y1] = [meio(de.x), meio(de.y), meio(ate.x), meio(ate.y)];
    c.strokeStyle = "#ffff00";
    c.fillStyle = "#ffff00";
    c.lineWidth = 3;
    c.beginPath();
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
    c.stroke();
    const angulo = Math.atan2(y1 - y0, x1 - x0);
    c.beginPath();
    c.moveTo(x1, y1);
    c.lineTo(x1 - 10 * Math.cos(angulo - 0.5), y1 - 10 * Math.sin(angulo - 0.5));
    c.lineTo(x1 - 10 * Math.cos(angulo + 0.5), y1 - 10 * Math.sin(angulo + 0.5));
    c.fill();
  }

  private celulaDe(evento: PointerEvent): Celula {
    const caixa = this.tela.getBoundingClientRect();
    const x = Math.floor(((evento.clientX - caixa.left) / caixa.width) * COLUNAS);
    const y = Math.floor(((evento.clientY - caixa.top) / caixa.height) * LINHAS);
    return { x: Math.min(Math.max(x, 0), COLUNAS - 1), y: Math.min(Math.max(y, 0), LINHAS - 1) };
  }

  private aperta(evento: PointerEvent): void {
    this.tela.setPointerCapture(evento.pointerId);
    this.pega(this.celulaDe(evento));
  }

  private arrasta(evento: PointerEvent): void {
    if (this.segura) this.leva(this.celulaDe(evento));
  }

  // The start of a gesture at a cell: take hold of what is there, or add or remove.
  // The page hears of every attempt, so that it shows the text or why it was refused.
  private pega(celula: Celula): void {
    this.cursor = celula;
    const entidade = this.sessao.entidadeEm(celula.x, celula.y);
    const modo = this.modo();
    const { Adversario, Gol, Goleiro } = this.modulo.TipoEntidade;
    const seguravel = (modo === "mover" && entidade) || (modo === "velocidade" && entidade?.tipo === Adversario) ||
      (modo === "gol" && entidade?.tipo === Gol);
    if (modo === "adicionar") {
      this.sessao.adicionaAdversario(celula.x, celula.y);
      this.aoEditar();
    } else if (modo === "goleiro") {
      this.sessao.poeGoleiro(celula.x, celula.y);
      this.aoEditar();
    } else if (modo === "remover") {
      if (entidade?.tipo === Adversario) this.sessao.removeAdversario(entidade);
      else if (entidade?.tipo === Goleiro) this.sessao.removeGoleiro();
      this.aoEditar();
    } else if (entidade && seguravel) {
      this.segura = { entidade, origem: celula, ultima: celula };
      this.seta = modo === "velocidade" ? celula : null;
    }
    this.desenha();
  }

  private leva(celula: Celula): void {
    const segura = this.segura;
    if (!segura) return;
    this.cursor = celula;
    const modo = this.modo();
    if (modo === "velocidade") {
      this.seta = celula;
    } else if (modo === "gol") {
      if (celula.y !== segura.ultima.y) {
        if (this.sessao.estendeGol(segura.ultima.y, celula.y)) segura.ultima = celula;
        this.aoEditar();
      }
    } else if (celula.x !== segura.ultima.x || celula.y !== segura.ultima.y) {
      if (this.sessao.desloca(segura.entidade, celula.x - segura.ultima.x, celula.y - segura.ultima.y))
        segura.ultima = celula;
      this.aoEditar();
    }
    this.desenha();
  }

  private solta(celula: Celula): void {
    const segura = this.segura;
    if (segura && this.modo() === "velocidade") {
      this.sessao.defineVelocidade(segura.entidade, celula.x - segura.origem.x, celula.y - segura.origem.y);
      this.aoEditar();
    }
    this.cancela();
  }

  private cancela(): void {
    this.segura = null;
    this.seta = null;
    this.desenha();
  }

  // Keys: arrows move the cursor (and what it holds), Enter or space takes and drops.
  private tecla(evento: KeyboardEvent): void {
    const passos: Record<string, [number, number]> = {
      ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1],
    };
    const passo = passos[evento.key];
    if (passo) {
      const x = Math.min(Math.max(this.cursor.x + passo[0], 0), COLUNAS - 1);
      const y = Math.min(Math.max(this.cursor.y + passo[1], 0), LINHAS - 1);
      if (this.segura) this.leva({ x, y });
      else this.cursor = { x, y };
    } else if (evento.key === "Enter" || evento.key === " ") {
      if (this.segura) this.solta(this.cursor);
      else this.pega(this.cursor);
    } else if (evento.key === "Escape") {
      this.cancela();
    } else {
      return;
    }
    evento.preventDefault();
    this.desenha();
  }
}
