// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly module built from web/ligacoes.cpp and web/ligacoes_inspetor.cpp, as
// the page sees it. The test web_ligacoes_node checks every declaration here against
// the module (kind, arity, the fields of what each call returns) and every binding of
// the module against a declaration here.

// A value of one of the core's enums: one of the module's own objects (modulo.FimDaBusca.Rota...),
// compared by identity.
export interface ValorDeEnum { readonly value: number }
export interface TipoDeEspera extends ValorDeEnum {}
export interface TipoEntidade extends ValorDeEnum {}
export interface FimDaBusca extends ValorDeEnum {}
export interface DestinoCandidato extends ValorDeEnum {}
export interface EstadoDoNoh extends ValorDeEnum {}
export interface AmostraDaLegenda extends ValorDeEnum {}
export interface ComandoDoReprodutor extends ValorDeEnum {}

export interface Celula { x: number; y: number }

export interface Espera {
  tipo: TipoDeEspera;
  milissegundos: number;
  texto: string;
}

export interface Nota {
  aviso: boolean;
  texto: string;
}

export interface Exemplo {
  arquivo: string;
  titulo: string;
}

export interface Entidade {
  tipo: TipoEntidade;
  linha: number;
}

// An integer control of the window with its range and default.
export interface FaixaDoControle { nome: string; minimo: number; maximo: number; padrao: number }

// A link read: why it was not ("" when it was), and its scene's text, if any.
export interface LinkLido { erro: string; cena: string | null }
// A link written: its address, or why there is none.
export interface LinkEscrito { endereco: string; erro: string }

export interface Sessao {
  defineCaixa(nome: string, marcada: boolean): void;
  caixa(nome: string): boolean;
  defineControle(nome: string, posicao: number): void;
  controle(nome: string): number;
  defineTimeout(texto: string): void;
  timeout(): string;
  defineSemente(semente: number | null): void;
  semente(): number | null;
  defineTexto(texto: string): void;
  texto(): string;
  desfaz(): boolean;
  refaz(): boolean;
  podeDesfazer(): boolean;
  podeRefazer(): boolean;
  limpa(): void;
  campo(): Uint32Array;
  iniciarSimulacao(): boolean;
  atualizarCampo(): boolean;
  abreArquivo(bytes: Uint8Array): boolean;
  abreExemplo(arquivo: string, bytes: Uint8Array): boolean;
  continua(): Espera | null;
  emCurso(): boolean;
  fimDeJogo(): void;
  // The file's bytes; null when a character cannot be held by an 8-bit file.
  arquivoParaSalvar(texto: string): Uint8Array<ArrayBuffer> | null;
  redesenha(): string;
  aviso(): string;
  notas(): Nota[];
  descricaoDoCampo(): string;
  entidadeEm(x: number, y: number): Entidade | null;
  desloca(entidade: Entidade, dx: number, dy: number): boolean;
  adicionaAdversario(x: number, y: number): boolean;
  removeAdversario(entidade: Entidade): boolean;
  defineVelocidade(entidade: Entidade, dx: number, dy: number): boolean;
  abreLink(consulta: string): LinkLido;
  link(endereco: string, cena: string): LinkEscrito;
  poeGoleiro(x: number, y: number): boolean;
  removeGoleiro(): boolean;
  estendeGol(de: number, ate: number): boolean;
  eventos(): string;
  traco(): string;
  inspetor(): Inspetor;
}

// What changed since the page last drew the inspector.
export interface Mudancas {
  buscas: boolean; busca: boolean; escolha: boolean; camada: boolean; marcas: boolean; reproducao: boolean;
}

export interface LinhaDeCiclo {
  ciclo: string; robo: string; escolhas: number; abertos: number; desfecho: string; explicacao: string;
  fim: FimDaBusca;
}

export interface NohRegistrado { celula: Celula; g: number; h: number; f: number }
export interface CandidatoVisto { celula: Celula; mantido: boolean; destino: DestinoCandidato; texto: string }
export interface RecusaVista { celula: Celula; destino: DestinoCandidato; vezes: number; motivo: string }

// What a cell of an inspector's field shows.
export interface Vista {
  gol: boolean; robo: boolean; bola: boolean; goleiro: boolean; adversario: boolean; alvo: boolean;
  objetivo: boolean; rota: boolean; rotaNoTempo: boolean; caminho: boolean; escolhaAtual: boolean;
  candidato: boolean; adversarioDepois: boolean;
  esperas: number; noh: EstadoDoNoh; f: number; calor: number; destino: DestinoCandidato;
}
export type MarcaDaVista = { [M in keyof Vista]: Vista[M] extends boolean ? M : never }[keyof Vista];

// Every cell of a grid with its margin, column by column from (-margem, -margem).
export interface VistasDaGrade { grade: { margem: number }; celulas: Vista[] }

// What a cell draws, in order: the things as discs, the frames from the edge in.
export interface CoisaDaCelula { campo: MarcaDaVista; cor: number }
export interface MolduraDaCelula { campo: MarcaDaVista; cor: number; tracejada: boolean; recua: boolean }

export interface EntradaDaLegenda {
  amostra: AmostraDaLegenda; vista: Vista; foraDoCampo: boolean; cor: number; texto: string;
}
export interface GrupoDaLegenda { titulo: string; entradas: EntradaDaLegenda[] }
export interface LegendaDoInspetor { explicacao: string; grupos: GrupoDaLegenda[] }

export interface EixoDasEscolhas { passo: number; topo: number }

export interface Colisao { celula: Celula; adversario: number; cruzamento: boolean }
export interface EncontroPrevisto { colisao: Colisao; tempo: number }

// One planner's search of the chosen search's scene, in the "Comparar" view.
export interface BuscaComparada {
  nome: string;
  descricao: string;
  busca: { fim: FimDaBusca; rota: Celula[] };
  passos: number | null;
  vistas: VistasDaGrade;
  foraDoCampo: number;
  alemDaMargem: number;
  encontro: EncontroPrevisto | null;
  frase: string;
}

export interface ComparacaoBusca {
  buscas: BuscaComparada[];
  calorMaximo: number;
  tituloDaEscala: string;
  fraseManhattan: string;
}

// The model's player, read afresh at each change and each tick.
export interface Reprodutor {
  escolha(): number;
  tempo(): number;
  tempoMaximo(): number;
  camadaFixa(): boolean;
  velocidade(): number;
  rotuloDaVelocidade(): string;
  reproduzindo(): boolean;
  // Milliseconds to wait before the next tique() while playing.
  intervalo(): number;
}

export interface Inspetor {
  registroMudou(): void;
  tomaMudancas(): Mudancas;
  numBuscas(): number;
  linha(busca: number): LinhaDeCiclo;
  rotuloNoGrafico(busca: number): string;
  buscaEscolhida(): number;
  escolheBusca(busca: number): void;
  explicacao(): string;
  recusas(): RecusaVista[];
  comparacao(): ComparacaoBusca | null;
  numEscolhas(): number;
  reprodutor(): Reprodutor;
  escolhePasso(escolha: number): void;
  escolheTempo(tempo: number): void;
  fixaCamada(fixa: boolean): void;
  poeVelocidade(velocidade: number): void;
  executa(comando: ComandoDoReprodutor): void;
  // A key as KeyboardEvent.key names it, and whether Shift is down; false for one that means nothing.
  tecla(tecla: string, shift: boolean): boolean;
  tique(): void;
  descricaoDaEscolha(): string;
  frenteDosAbertos(): NohRegistrado[];
  candidatos(): CandidatoVisto[];
  mostraRotaFinal(mostra: boolean): void;
  vistas(): VistasDaGrade;
  calorMaximo(): number;
  descricaoDaCelula(x: number, y: number): string;
  apontaCelula(x: number, y: number): void;
  celulaApontada(): Celula | null;
  descricaoDaApontada(): string;
  resumoDaCamada(): string;
  rota(): Celula[];
  caminho(): Celula[];
}

export interface ModuloTardomil {
  Sessao: {
    new (): Sessao;
    controles(): FaixaDoControle[];
    textoExemploNaoCarregou(arquivo: string): string;
    textoNucleoReiniciado(): string;
    textoNaoCabeEmArquivo(): string;
  };
  // Reached only through a session; the page never creates one.
  Inspetor: { readonly prototype: Inspetor };
  Reprodutor: { readonly prototype: Reprodutor; rotuloDe(velocidade: number): string };

  TipoDeEspera: { Pausa: TipoDeEspera; Eventos: TipoDeEspera; Mensagem: TipoDeEspera; Erro: TipoDeEspera };
  TipoEntidade: {
    Robo: TipoEntidade; Bola: TipoEntidade; Goleiro: TipoEntidade; Gol: TipoEntidade; Adversario: TipoEntidade;
  };
  FimDaBusca: { Rota: FimDaBusca; Limite: FimDaBusca; Esgotada: FimDaBusca };
  DestinoCandidato: {
    Novo: DestinoCandidato; Objetivo: DestinoCandidato; Repetido: DestinoCandidato; RecusaBola: DestinoCandidato;
    RecusaChegada: DestinoCandidato; RecusaCruzamento: DestinoCandidato;
  };
  EstadoDoNoh: { Nenhum: EstadoDoNoh; Fechado: EstadoDoNoh; Aberto: EstadoDoNoh };
  AmostraDaLegenda: {
    Celula: AmostraDaLegenda; Caminho: AmostraDaLegenda; Rota: AmostraDaLegenda; Calor: AmostraDaLegenda;
    Cor: AmostraDaLegenda;
  };
  ComandoDoReprodutor: {
    Primeira: ComandoDoReprodutor; Anterior: ComandoDoReprodutor; Proxima: ComandoDoReprodutor;
    Ultima: ComandoDoReprodutor; Reproduz: ComandoDoReprodutor; Pausa: ComandoDoReprodutor;
    CamadaAcima: ComandoDoReprodutor; CamadaAbaixo: ComandoDoReprodutor; ProximaRecusa: ComandoDoReprodutor;
    ProximaCamada: ComandoDoReprodutor; Pai: ComandoDoReprodutor;
  };

  // The player's slowest speed, and the step past the fastest that plays "até o fim".
  VELOCIDADE_MINIMA: number;
  ATE_O_FIM: number;
  // The inspector's colours (0x00BBGGRR) that no table below gives.
  COR_ALVO: number;
  COR_CAMINHO: number;
  COR_ROTA: number;
  COR_ADVERSARIO_DEPOIS: number;
  COR_APONTADA: number;
  COR_RECUSADO: number;

  exemplos(): Exemplo[];
  tituloDoGrafico(): string;
  desfechosDoGrafico(): FimDaBusca[];
  nomeDoDesfecho(fim: FimDaBusca): string;
  corDoDesfecho(fim: FimDaBusca): number;
  eixoDasEscolhas(maximo: number): EixoDasEscolhas;
  // The searches whose bars get a label, in the order to draw them.
  buscasRotuladas(total: number, barrasPorRotulo: number, escolhida: number): number[];
  parteDoCalor(escolhas: number, maximo: number): number;
  corDoCalor(escolhas: number, maximo: number): number;
  corDaParteDoCalor(parte: number): number;
  marcasDaEscala(maximo: number): number[];
  coisasDaCelula(): CoisaDaCelula[];
  moldurasDaCelula(): MolduraDaCelula[];
  corDoChao(gol: boolean, foraDoCampo: boolean): number;
  corDoNoh(noh: EstadoDoNoh): number;
  marcaDoDestino(destino: DestinoCandidato): string;
  corDoDestino(destino: DestinoCandidato): number;
  pixelsDosNumeros(lado: number): number;
  numeroDaCelula(vista: Vista, calor: boolean, lado: number): string;
  textoDasEsperas(vista: Vista, lado: number): string;
  legendaDoInspetor(): LegendaDoInspetor;
}

export default function Tardomil(opcoes?: object): Promise<ModuloTardomil>;
