// SPDX-License-Identifier: GPL-3.0-or-later
// The search inspector: draws what the core's inspector model says of the latest
// match, and forwards the learner's choices (search, pick, time layer, the player's
// buttons and keys) to it. The model's player says how long to wait between picks;
// the page waits and ticks it, and redraws what the model says has changed.
import { VistaComparar } from "./comparar.js";
import type { ComandoDoReprodutor, Inspetor, Vista } from "./tardomil_pagina.js";

const COLUNAS = 25;
const LINHAS = 15;

const elemento = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

export class PainelInspetor {
  private relogio: number | null = null;
  private readonly comparar: VistaComparar;

  constructor(private readonly modelo: Inspetor) {
    this.comparar = new VistaComparar(modelo, elemento("comparar"));
    const botaoComparar = elemento("BtnComparar");
    botaoComparar.addEventListener("click", () => {
      botaoComparar.setAttribute("aria-expanded", String(this.comparar.alterna()));
      this.comparar.mostra();
    });
    elemento("BtnProximoAchado").addEventListener("click", () => this.faz((m) => m.proximoAchado()));
    const buscas = elemento<HTMLSelectElement>("buscas");
    buscas.addEventListener("change", () => this.faz((m) => m.escolheBusca(buscas.selectedIndex)));
    const comandos: [string, ComandoDoReprodutor][] =
      [["primeira", "primeira"], ["anterior", "anterior"], ["proxima", "proxima"], ["ultima", "ultima"],
        ["tocar", "reproduz"]];
    for (const [id, comando] of comandos)
      elemento(id).addEventListener("click", () => this.faz((m) => m.executa(comando)));
    const escolha = elemento<HTMLInputElement>("escolha");
    escolha.addEventListener("input", () => this.faz((m) => m.escolhePasso(Number(escolha.value))));
    const tempo = elemento<HTMLInputElement>("tempo");
    tempo.addEventListener("input", () => this.faz((m) => m.escolheTempo(Number(tempo.value))));
    const velocidade = elemento<HTMLInputElement>("velocidade-tocar");
    const reprodutor = modelo.reprodutor();
    velocidade.min = String(reprodutor.velocidadeMinima);
    velocidade.max = String(reprodutor.velocidadeMaxima);
    velocidade.addEventListener("input", () => this.faz((m) => m.poeVelocidade(Number(velocidade.value))));
    // The player's keys anywhere in the inspector but on a slider or the list, which
    // keep their own use of them.
    elemento("inspetor").addEventListener("keydown", (e) => {
      if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
      if (e.ctrlKey || e.altKey || e.metaKey || !this.modelo.tecla(e.key)) return;
      e.preventDefault();
      this.mostra();
    });
    const grafico = elemento<HTMLCanvasElement>("grafico");
    grafico.addEventListener("click", (e) => {
      const caixa = grafico.getBoundingClientRect();
      const n = this.modelo.numBuscas();
      const busca = Math.min(Math.floor(((e.clientX - caixa.left) / caixa.width) * n), n - 1);
      if (n > 0) this.faz((m) => m.escolheBusca(busca));
    });
    const campo = elemento<HTMLCanvasElement>("campo-inspetor");
    campo.addEventListener("mousemove", (e) => {
      const caixa = campo.getBoundingClientRect();
      const m = this.modelo.margem();
      const x = Math.floor(((e.clientX - caixa.left) / caixa.width) * (COLUNAS + 2 * m)) - m;
      const y = Math.floor(((e.clientY - caixa.top) / caixa.height) * (LINHAS + 2 * m)) - m;
      elemento("celula-inspetor").textContent = this.modelo.descricaoDaCelula(x, y);
    });
  }

  aberto(): boolean {
    return !elemento("inspetor").hidden;
  }

  // The record grew or changed: catch up, and redraw while shown.
  atualiza(): void {
    this.modelo.registroMudou();
    this.comparar.esquece();
    if (this.aberto()) this.mostra();
  }

  // "Planejamento" changed: the header, and "Comparar" with the expression typed.
  planejamentoMudou(): void {
    this.comparar.esquece();
    this.mostra();
  }

  private faz(acao: (m: Inspetor) => void): void {
    acao(this.modelo);
    this.mostra();
  }

  // Waits what the player says, from now; a hidden inspector pauses instead of playing on.
  private arma(): void {
    if (this.relogio !== null) clearTimeout(this.relogio);
    this.relogio = null;
    const reprodutor = this.modelo.reprodutor();
    if (!reprodutor.reproduzindo) return;
    this.relogio = window.setTimeout(() => {
      this.relogio = null;
      this.faz((m) => (this.aberto() ? m.tique() : m.executa("pausa")));
      this.arma();
    }, reprodutor.intervalo);
  }

  // Only what the model says has changed since it was last drawn.
  mostra(): void {
    const m = this.modelo;
    const mudancas = m.tomaMudancas();
    if (mudancas.buscas) this.mostraBuscas();
    if (mudancas.busca) {
      elemento<HTMLSelectElement>("buscas").selectedIndex = m.buscaEscolhida();
      elemento("explicacao").textContent = m.explicacao();
      elemento<HTMLInputElement>("escolha").max = String(Math.max(m.numEscolhas() - 1, 0));
      elemento<HTMLInputElement>("tempo").max = String(m.reprodutor().tempoMaximo);
      this.comparar.mostra();
      this.mostraVerificacao();
    }
    if (mudancas.buscas || mudancas.busca) this.desenhaGrafico();
    if (mudancas.escolha) {
      elemento<HTMLInputElement>("escolha").value = String(Math.max(m.reprodutor().escolha, 0));
      elemento("descricao-escolha").textContent = m.descricaoDaEscolha();
      this.mostraAbertos();
      this.mostraCandidatos();
    }
    if (mudancas.camada) {
      const t = m.reprodutor().tempo;
      elemento<HTMLInputElement>("tempo").value = String(t);
      elemento("tempo").previousElementSibling?.replaceChildren(`t = ${t}`);
    }
    if (mudancas.camada || mudancas.marcas) elemento("resumo-camada").textContent = m.resumoDaCamada();
    if (mudancas.marcas) this.desenhaCampo();
    if (mudancas.reproducao) this.mostraReproducao();
  }

  // The planner the match played, and the checker's finding and summary.
  private mostraVerificacao(): void {
    elemento("planejador-inspetor").textContent = this.modelo.planejador();
    const verificacao = this.modelo.verificacao();
    elemento<HTMLButtonElement>("BtnProximoAchado").disabled = verificacao.lugares === 0;
    elemento("achado").textContent = verificacao.achado;
    elemento("resumo-verificacao").textContent = verificacao.resumo;
  }

  private mostraReproducao(): void {
    const reprodutor = this.modelo.reprodutor();
    elemento("tocar").textContent = reprodutor.reproduzindo ? "❚❚ Pausar" : "▶ Tocar";
    elemento<HTMLInputElement>("velocidade-tocar").value = String(reprodutor.velocidade);
    elemento("rotulo-velocidade").textContent = reprodutor.rotuloDaVelocidade;
    this.arma();
  }

  private mostraBuscas(): void {
    const opcoes: HTMLOptionElement[] = [];
    for (let i = 0; i < this.modelo.numBuscas(); ++i) {
      const l = this.modelo.linha(i);
      opcoes.push(new Option(`${l.ciclo.padEnd(7)} ${l.robo.padEnd(8)} ${String(l.escolhas).padStart(5)} ` +
        `${String(l.abertos).padStart(5)}  ${l.desfecho}`));
    }
    const lista = elemento<HTMLSelectElement>("buscas");
    lista.replaceChildren(...opcoes);
    lista.selectedIndex = this.modelo.buscaEscolhida();
  }

  private mostraAbertos(): void {
    const linhas = this.modelo.frenteDosAbertos().map((n) => {
      const tr = document.createElement("tr");
      for (const valor of [n.f, n.g, n.h, `${n.x},${n.y}`]) {
        const td = document.createElement("td");
        td.textContent = String(valor);
        tr.append(td);
      }
      return tr;
    });
    elemento("abertos").querySelector("tbody")?.replaceChildren(...linhas);
  }

  private mostraCandidatos(): void {
    const itens = this.modelo.candidatos().map((c) => {
      const li = document.createElement("li");
      li.textContent = `${c.x},${c.y}: ${c.texto}`;
      li.className = c.mantido ? "mantido" : "recusado";
      return li;
    });
    elemento("candidatos").replaceChildren(...itens);
  }

  private desenhaCampo(): void {
    const tela = elemento<HTMLCanvasElement>("campo-inspetor");
    const c = tela.getContext("2d");
    if (!c) return;
    const m = this.modelo.margem();
    const largura = COLUNAS + 2 * m;
    const lado = Math.floor(600 / largura);
    tela.width = lado * largura;
    tela.height = lado * (LINHAS + 2 * m);
    const vistas = this.modelo.vistas();
    vistas.forEach((v, i) => this.desenhaCelula(c, v, (i % largura) * lado, Math.floor(i / largura) * lado, lado,
      i % largura < m || i % largura >= m + COLUNAS || Math.floor(i / largura) < m ||
      Math.floor(i / largura) >= m + LINHAS));
  }

  private desenhaCelula(c: CanvasRenderingContext2D, v: Vista, x: number, y: number, lado: number, fora: boolean) {
    c.fillStyle = fora ? "#c8c8c8" : v.gol ? "#000" : "#008000";
    c.fillRect(x, y, lado, lado);
    if (v.noh) {
      c.fillStyle = v.noh === "fechado" ? "#ff9900" : "#ffff66";
      c.fillRect(x + 2, y + 2, lado - 4, lado - 4);
    } else if (v.alvo) {
      c.fillStyle = "#00bfff";
      c.fillRect(x + lado / 4, y + lado / 4, lado / 2, lado / 2);
    }
    const circulo = (cor: string, raio: number) => {
      c.fillStyle = cor;
      c.beginPath();
      c.arc(x + lado / 2, y + lado / 2, lado * raio, 0, 2 * Math.PI);
      c.fill();
    };
    if (v.adversario) circulo("#ff0000", 0.3);
    if (v.goleiro) circulo("#800000", 0.3);
    if (v.bola) circulo("#ffffff", 0.25);
    if (v.robo) circulo("#0000ff", 0.3);
    const borda = (cor: string, largura: number, tracejada = false) => {
      c.strokeStyle = cor;
      c.lineWidth = largura;
      c.setLineDash(tracejada ? [3, 3] : []);
      c.strokeRect(x + largura / 2, y + largura / 2, lado - largura, lado - largura);
      c.setLineDash([]);
    };
    if (v.adversarioDepois) borda("#ff0000", 2, true);
    if (v.rota) borda("#00ff00", 3);
    if (v.caminho) borda("#ff00ff", 1, true);
    if (v.candidato) borda(v.candidato === "mantido" ? "#00a0ff" : "#ff3030", 2);
    if (v.escolhaAtual) borda("#ff00ff", 4);
    // The checker's findings: a triangle down from the top's middle for each.
    const achados = [v.naoAdmissivel ? "#6e00be" : "", v.naoConsistente ? "#0096be" : ""].filter((cor) => cor);
    const largura = lado * 0.36;
    achados.forEach((cor, i) => {
      const esquerda = x + lado / 2 - (largura * achados.length) / 2 + i * largura;
      c.fillStyle = cor;
      c.beginPath();
      c.moveTo(esquerda, y + 1);
      c.lineTo(esquerda + largura, y + 1);
      c.lineTo(esquerda + largura / 2, y + 1 + largura * 0.8);
      c.fill();
    });
    if (v.noh) {
      c.fillStyle = "#000";
      c.font = `${Math.floor(lado / 2.4)}px sans-serif`;
      c.textAlign = "center";
      c.textBaseline = "middle";
      c.fillText(String(v.f), x + lado / 2, y + lado / 2);
    }
  }

  private desenhaGrafico(): void {
    const tela = elemento<HTMLCanvasElement>("grafico");
    const c = tela.getContext("2d");
    if (!c) return;
    c.clearRect(0, 0, tela.width, tela.height);
    const n = this.modelo.numBuscas();
    if (n === 0) return;
    const linhas = Array.from({ length: n }, (_, i) => this.modelo.linha(i));
    const maior = Math.max(1, ...linhas.map((l) => l.escolhas));
    const largura = tela.width / n;
    linhas.forEach((l, i) => {
      const altura = (l.escolhas / maior) * (tela.height - 4);
      c.fillStyle = i === this.modelo.buscaEscolhida() ? "#ff00ff" : l.rota ? "#2e8b57" : "#cc3333";
      c.fillRect(i * largura + 1, tela.height - altura, Math.max(largura - 2, 1), altura);
    });
  }
}
