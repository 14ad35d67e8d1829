// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's field: the inspector's field over the exercise's match, where the
// question (or its answer) puts it, with what the question hides left out and its
// marks drawn over the cells, their legend beside it, and the time layer's slider.
// A click or a tap chooses a cell; with the keyboard the arrows move the chosen cell,
// Page Up and Page Down change the layer, and Enter answers with the cell chosen.
import { CampoDoInspetor } from "./campo_inspetor.js";
import { corCss } from "./cores.js";
import { type Lugar, PinturaDoInspetor } from "./pintura_inspetor.js";
import type { Celula, Inspetor, ModuloTardomil, TipoMarca, VistaDaQuestao } from "./tardomil_pagina.js";

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;
const PASSO_DO_ZOOM = 1.5;
const LADO_DA_AMOSTRA = 24;
const TECLAS_DA_CAMADA: Record<string, string> = { PageUp: "ArrowUp", PageDown: "ArrowDown" };

export class CampoDoExercicio {
  private modelo: Inspetor | null = null;
  private vista: VistaDaQuestao | null = null;
  private readonly campo: CampoDoInspetor;
  private readonly tempo = elemento<HTMLInputElement>("tempo-exercicio");

  constructor(
    private readonly modulo: ModuloTardomil,
    private readonly pintura: PinturaDoInspetor,
    vazio: Inspetor,
    // The learner answers with the chosen cell at the layer shown.
    private readonly aoResponder: (celula: Celula, tempo: number) => void,
  ) {
    const tela = elemento<HTMLCanvasElement>("campo-exercicio");
    this.campo = new CampoDoInspetor(vazio, pintura, tela, elemento("dica-exercicio"), () => undefined, {
      vistas: () => (this.modelo && this.vista ? modulo.vistasNaQuestao(this.modelo, this.vista) : vazio.vistas()),
      sobre: (c, lugar) => this.desenhaMarcas(c, lugar),
      descreve: () => this.vista !== null && modulo.descreveCelulasNaQuestao(this.vista),
      aoTocar: ({ x, y }) => this.faz((m) => m.apontaCelula(x, y)),
    });
    this.tempo.addEventListener("input", () => this.faz((m) => m.escolheTempo(Number(this.tempo.value))));
    tela.addEventListener("keydown", (e) => this.tecla(e));
    elemento("zoom-mais-exercicio").addEventListener("click", () => this.campo.aproxima(PASSO_DO_ZOOM));
    elemento("zoom-menos-exercicio").addEventListener("click", () => this.campo.aproxima(1 / PASSO_DO_ZOOM));
    elemento("zoom-ajustar-exercicio").addEventListener("click", () => this.campo.ajusta());
  }

  // Another exercise's match.
  poeModelo(modelo: Inspetor): void {
    this.modelo = modelo;
    this.campo.poeModelo(modelo);
  }

  // The inspector where the question or its answer stands, with its marks.
  mostra(vista: VistaDaQuestao): void {
    if (!this.modelo) return;
    this.vista = vista;
    this.modulo.aplicaVista(this.modelo, vista);
    this.montaLegenda(vista);
    this.redesenha();
  }

  // The cell chosen to answer with, and the layer it is taken at.
  escolhida(): { celula: Celula; tempo: number } | null {
    const celula = this.modelo?.celulaApontada() ?? null;
    return celula && this.modelo ? { celula, tempo: this.modelo.reprodutor().tempo() } : null;
  }

  foca(): void {
    elemento("campo-exercicio").focus({ preventScroll: true });
  }

  private faz(acao: (m: Inspetor) => void): void {
    if (!this.modelo) return;
    acao(this.modelo);
    this.redesenha();
  }

  private redesenha(): void {
    const m = this.modelo;
    if (!m) return;
    m.tomaMudancas();
    const reprodutor = m.reprodutor();
    this.tempo.max = String(reprodutor.tempoMaximo());
    this.tempo.value = String(reprodutor.tempo());
    elemento("rotulo-tempo-exercicio").textContent = `t = ${reprodutor.tempo()}`;
    const escolhida = this.escolhida();
    elemento("celula-exercicio").textContent = escolhida
      ? `(${escolhida.celula.x}, ${escolhida.celula.y}), t = ${escolhida.tempo}` : "";
    this.campo.atualiza();
  }

  private tecla(e: KeyboardEvent): void {
    if (!this.modelo || e.ctrlKey || e.altKey || e.metaKey) return;
    if (e.key === "Enter") {
      const escolhida = this.escolhida();
      if (!escolhida) return;
      e.preventDefault();
      this.aoResponder(escolhida.celula, escolhida.tempo);
      return;
    }
    const camada = TECLAS_DA_CAMADA[e.key];
    const tratada = camada !== undefined ? this.modelo.tecla(camada, false) : this.modelo.tecla(e.key, true);
    if (!tratada) return;
    e.preventDefault();
    this.redesenha();
  }

  private desenhaMarcas(c: CanvasRenderingContext2D, { lado, x0, y0 }: Lugar): void {
    if (!this.modelo || !this.vista) return;
    for (const marca of this.modulo.marcasNaCamada(this.vista, this.modelo.reprodutor().tempo()))
      for (const forma of this.modulo.formasDaMarca(marca.tipo, lado))
        this.pintura.forma(c, x0 + marca.celula.x * lado, y0 + marca.celula.y * lado, forma);
  }

  // Each kind of mark the view draws, on any layer, once, in the core's order.
  private montaLegenda(vista: VistaDaQuestao): void {
    const tipos: TipoMarca[] = [];
    for (const { tipo } of vista.marcas) if (!tipos.includes(tipo)) tipos.push(tipo);
    tipos.sort((a, b) => a.value - b.value);
    elemento("legenda-marcas").replaceChildren(...tipos.map((tipo) => {
      const item = document.createElement("li");
      const texto = document.createElement("span");
      texto.textContent = this.modulo.legendaDaMarca(tipo);
      item.append(this.amostra(tipo), texto);
      return item;
    }));
    elemento("titulo-marcas").hidden = tipos.length === 0;
  }

  private amostra(tipo: TipoMarca): HTMLCanvasElement {
    const tela = document.createElement("canvas");
    const razao = devicePixelRatio || 1;
    tela.width = tela.height = LADO_DA_AMOSTRA * razao;
    tela.style.width = tela.style.height = `${LADO_DA_AMOSTRA}px`;
    tela.setAttribute("aria-hidden", "true");
    const c = tela.getContext("2d");
    if (!c) return tela;
    c.scale(razao, razao);
    c.fillStyle = corCss(this.modulo.corDoChao(false, false));
    c.fillRect(0, 0, LADO_DA_AMOSTRA, LADO_DA_AMOSTRA);
    for (const forma of this.modulo.formasDaMarca(tipo, LADO_DA_AMOSTRA)) this.pintura.forma(c, 0, 0, forma);
    return tela;
  }
}
