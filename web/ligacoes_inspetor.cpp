// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's script sees of the search inspector: its model and player, the
// views of the cells, "Comparar", the chart's axis and labels, the heat scale, the
// legend, the checker's findings and the shapes each cell draws, all as the Qt window
// draws them.
#include <array>
#include <emscripten/bind.h>
#include <utility>

#include "idioma/idioma.h"
#include "inspecao/comparacao_busca.h"
#include "inspecao/desenho_celula.h"
#include "inspecao/escala_calor.h"
#include "inspecao/grafico_buscas.h"
#include "inspecao/legenda_inspetor.h"
#include "inspecao/modelo_inspetor.h"
#include "inspecao/verificacao_busca.h"
#include "web/conversoes_pagina.h"

namespace tardomil {

namespace {

// The marks of a cell's view that are true or false, under the names the page reads
// them by.
constexpr std::array<std::pair<const char*, bool TVistaCelula::*>, 15> MarcasDaVista = {{
    {"gol", &TVistaCelula::Gol},
    {"robo", &TVistaCelula::Robo},
    {"bola", &TVistaCelula::Bola},
    {"goleiro", &TVistaCelula::Goleiro},
    {"adversario", &TVistaCelula::Adversario},
    {"alvo", &TVistaCelula::Alvo},
    {"objetivo", &TVistaCelula::Objetivo},
    {"rota", &TVistaCelula::Rota},
    {"rotaNoTempo", &TVistaCelula::RotaNoTempo},
    {"caminho", &TVistaCelula::Caminho},
    {"escolhaAtual", &TVistaCelula::EscolhaAtual},
    {"candidato", &TVistaCelula::Candidato},
    {"adversarioDepois", &TVistaCelula::AdversarioDepois},
    {"naoAdmissivel", &TVistaCelula::NaoAdmissivel},
    {"naoConsistente", &TVistaCelula::NaoConsistente},
}};

// The player's fixed speeds, for the ends of the page's slider.
constexpr int32_t VelocidadeMinima = TReprodutor::VelocidadeMinima;
// Both limits are taken from TReprodutor at compile time, so the slider cannot drift from the
// player: a change there reaches the page without an edit here.
constexpr int32_t AteOFim = TReprodutor::AteOFim;

// Bound as a function and not as a constant, because the bindings are registered once, when the
// module starts, while Tr has to be asked again after a change of language. The explicit
// std::string gives embind a text of its own to hand to the script.
std::string TituloDoGraficoDeBuscas() { return std::string(Tr(TituloDoGrafico)); }

// The outcomes keep the order of DesfechosDoGrafico. The vector is built anew on each call, so
// what a caller does to one result does not show in the next.
std::vector<FimDaBusca> Desfechos() { return {DesfechosDoGrafico.begin(), DesfechosDoGrafico.end()}; }
TLegendaDoInspetor Legenda() { return LegendaDoInspetor(); }
// LinhasEntreCelulas and BordaDoCampo are objects of the core, and embind's function() needs
// something it can call, hence this wrapper and the next. Each returns a copy, so the script holds
// no reference to the core's own stroke.
TTracoNaGrade LinhasEntreCelulasNaPagina() { return LinhasEntreCelulas; }
TTracoNaGrade BordaDoCampoNaPagina() { return BordaDoCampo; }

}  // namespace

// The block runs while the module starts, before the script can call any of it. The quoted names
// are the contract with the script: a C++ member can be renamed as long as its string stays, while
// a changed string leaves the script reading undefined. Embind matches types by their C++ identity
// once they are registered, so an object may be listed before the types of its fields.
EMSCRIPTEN_BINDINGS(inspetor) {
    using emscripten::enum_;
    emscripten::constant("VELOCIDADE_MINIMA", VelocidadeMinima);
    emscripten::constant("ATE_O_FIM", AteOFim);
    // The core keeps the dash pattern as one sequence and the page gets two of its entries apart:
    // index 0 is the drawn stretch, index 1 the gap after it. Exchanging the indices would
    // exchange dashes and gaps in what the page draws from them.
    emscripten::constant("TRACEJADO_TRACO", Tracejado[0]);
    emscripten::constant("TRACEJADO_VAO", Tracejado[1]);

    // Embind hands an enumerator to the script as an object and not as a bare number, so the
    // script compares it with Module.FimDaBusca.Rota and the like. An enumerator without a line
    // here would arrive as undefined, so one added to the core's enum has to be added here too.
    // The same holds for the enums that follow.
    enum_<FimDaBusca>("FimDaBusca")
        .value("Rota", FimDaBusca::Rota)
        .value("Limite", FimDaBusca::Limite)
        .value("Esgotada", FimDaBusca::Esgotada);
    enum_<DestinoCandidato>("DestinoCandidato")
        .value("Novo", DestinoCandidato::Novo)
        .value("Objetivo", DestinoCandidato::Objetivo)
        .value("Repetido", DestinoCandidato::Repetido)
        .value("RecusaBola", DestinoCandidato::RecusaBola)
        .value("RecusaChegada", DestinoCandidato::RecusaChegada)
        .value("RecusaCruzamento", DestinoCandidato::RecusaCruzamento);
    enum_<EstadoDoNoh>("EstadoDoNoh")
        .value("Nenhum", EstadoDoNoh::Nenhum)
        .value("Fechado", EstadoDoNoh::Fechado)
        .value("Aberto", EstadoDoNoh::Aberto);
    enum_<AmostraDaLegenda>("AmostraDaLegenda")
        .value("Celula", AmostraDaLegenda::Celula)
        .value("Caminho", AmostraDaLegenda::Caminho)
        .value("Rota", AmostraDaLegenda::Rota)
        .value("Calor", AmostraDaLegenda::Calor)
        .value("Cor", AmostraDaLegenda::Cor);
    enum_<TipoDoAchado>("TipoDoAchado")
        .value("NaoAdmissivel", TipoDoAchado::NaoAdmissivel)
        .value("NaoConsistente", TipoDoAchado::NaoConsistente)
        .value("ForaDaFaixa", TipoDoAchado::ForaDaFaixa);
    enum_<FormaNaCelula>("FormaNaCelula")
        .value("Retangulo", FormaNaCelula::Retangulo)
        .value("Circulo", FormaNaCelula::Circulo)
        .value("Poligono", FormaNaCelula::Poligono)
        .value("Texto", FormaNaCelula::Texto);
    enum_<LugarDoTexto>("LugarDoTexto")
        .value("EmbaixoAEsquerda", LugarDoTexto::EmbaixoAEsquerda)
        .value("EmbaixoADireita", LugarDoTexto::EmbaixoADireita)
        .value("NoMeio", LugarDoTexto::NoMeio);
    enum_<ComandoDoReprodutor>("ComandoDoReprodutor")
        .value("Primeira", ComandoDoReprodutor::Primeira)
        .value("Anterior", ComandoDoReprodutor::Anterior)
        .value("Proxima", ComandoDoReprodutor::Proxima)
        .value("Ultima", ComandoDoReprodutor::Ultima)
        .value("Reproduz", ComandoDoReprodutor::Reproduz)
        .value("Pausa", ComandoDoReprodutor::Pausa)
        .value("CamadaAcima", ComandoDoReprodutor::CamadaAcima)
        .value("CamadaAbaixo", ComandoDoReprodutor::CamadaAbaixo)
        .value("ProximaRecusa", ComandoDoReprodutor::ProximaRecusa)
        .value("ProximaCamada", ComandoDoReprodutor::ProximaCamada)
        .value("Pai", ComandoDoReprodutor::Pai);

    // TObjeto takes each member pointer as a template argument, so the member and its type are
    // known at compile time, where the field is bound. A member left out of the chain does not
    // reach the script.
    TObjeto<TMudancas>("Mudancas")
        .Campo<&TMudancas::Buscas>("buscas")
        .Campo<&TMudancas::Busca>("busca")
        .Campo<&TMudancas::Escolha>("escolha")
        .Campo<&TMudancas::Camada>("camada")
        .Campo<&TMudancas::Marcas>("marcas")
        .Campo<&TMudancas::Reproducao>("reproducao");
    TObjeto<TLinhaDeCiclo>("LinhaDeCiclo")
        .Campo<&TLinhaDeCiclo::Ciclo>("ciclo")
        .Campo<&TLinhaDeCiclo::Robo>("robo")
        .Campo<&TLinhaDeCiclo::Escolhas>("escolhas")
        .Campo<&TLinhaDeCiclo::Abertos>("abertos")
        .Campo<&TLinhaDeCiclo::Desfecho>("desfecho")
        .Campo<&TLinhaDeCiclo::Explicacao>("explicacao")
        .Campo<&TLinhaDeCiclo::Fim>("fim");
    // F crosses as a field of its own beside G and H, so the script shows the value that was
    // recorded and does not have to work it out again.
    TObjeto<TNohRegistrado>("NohRegistrado")
        .Campo<&TNohRegistrado::Celula>("celula")
        .Campo<&TNohRegistrado::G>("g")
        .Campo<&TNohRegistrado::H>("h")
        .Campo<&TNohRegistrado::F>("f");
    TObjeto<TCandidatoVisto>("CandidatoVisto")
        .Campo<&TCandidatoVisto::Celula>("celula")
        .Campo<&TCandidatoVisto::Mantido>("mantido")
        .Campo<&TCandidatoVisto::Destino>("destino")
        .Campo<&TCandidatoVisto::Texto>("texto");
    TObjeto<TRecusaVista>("RecusaVista")
        .Campo<&TRecusaVista::Celula>("celula")
        .Campo<&TRecusaVista::Destino>("destino")
        .Campo<&TRecusaVista::Vezes>("vezes")
        .Campo<&TRecusaVista::Motivo>("motivo");

    // This object is bound with embind's own value_object because most of its fields come from a
    // table: field() accepts a member pointer known only at run time, as the loop has it, while
    // Campo needs it as a template argument.
    emscripten::value_object<TVistaCelula> vista("Vista");
    // One field is registered for each row of MarcasDaVista, so a new mark needs only a row there
    // and the array's length raised with it. A length larger than the number of rows would leave
    // an entry with a null name and a null member pointer, which this loop would register as well;
    // a smaller one does not compile.
    for (const auto& [nome, campo] : MarcasDaVista) vista.field(nome, campo);
    // The remaining fields are not in the table because its rows hold pointers to bool members
    // only. F is read and written through the two functions of TCampo, where the other fields are
    // given by a plain member pointer.
    vista.field("esperas", &TVistaCelula::Esperas)
        .field("noh", &TVistaCelula::Noh)
        .field("f", &TCampo<&TVistaCelula::F>::Le, &TCampo<&TVistaCelula::F>::Poe)
        .field("calor", &TVistaCelula::Calor)
        .field("destino", &TVistaCelula::Destino);
    TObjeto<TGradeInspetor>("GradeInspetor").Campo<&TGradeInspetor::Margem>("margem");
    // The grid and the views of its cells travel in one object, so the script cannot pair the
    // views of one moment with the margin of another.
    TObjeto<TVistasDaGrade>("VistasDaGrade")
        .Campo<&TVistasDaGrade::Grade>("grade")
        .Campo<&TVistasDaGrade::Celulas>("celulas");

    TObjeto<TPontoNaCelula>("PontoNaCelula").Campo<&TPontoNaCelula::X>("x").Campo<&TPontoNaCelula::Y>("y");
    // One flat object serves the four kinds of FormaNaCelula. Embind fills in each registered
    // field whatever the kind, so the presence of a radius or a text says nothing: the script has
    // to look at forma first and then read the fields that kind uses.
    TObjeto<TFormaNaCelula>("Forma")
        .Campo<&TFormaNaCelula::Forma>("forma")
        .Campo<&TFormaNaCelula::X>("x")
        .Campo<&TFormaNaCelula::Y>("y")
        .Campo<&TFormaNaCelula::Largura>("largura")
        .Campo<&TFormaNaCelula::Altura>("altura")
        .Campo<&TFormaNaCelula::Raio>("raio")
        .Campo<&TFormaNaCelula::Pontos>("pontos")
        .Campo<&TFormaNaCelula::Preenchida>("preenchida")
        .Campo<&TFormaNaCelula::Preenchimento>("preenchimento")
        .Campo<&TFormaNaCelula::LarguraDoTraco>("larguraDoTraco")
        .Campo<&TFormaNaCelula::Traco>("traco")
        .Campo<&TFormaNaCelula::Tracejada>("tracejada")
        .Campo<&TFormaNaCelula::Texto>("texto")
        .Campo<&TFormaNaCelula::Pixels>("pixels")
        .Campo<&TFormaNaCelula::Lugar>("lugar")
        .Campo<&TFormaNaCelula::Halo>("halo");
    TObjeto<TTracoNaGrade>("TracoNaGrade")
        .Campo<&TTracoNaGrade::Cor>("cor")
        .Campo<&TTracoNaGrade::Largura>("largura")
        .Campo<&TTracoNaGrade::Opacidade>("opacidade")
        .Campo<&TTracoNaGrade::Tracejada>("tracejada");
    TObjeto<TEntradaDaLegenda>("EntradaDaLegenda")
        .Campo<&TEntradaDaLegenda::Amostra>("amostra")
        .Campo<&TEntradaDaLegenda::Vista>("vista")
        .Campo<&TEntradaDaLegenda::ForaDoCampo>("foraDoCampo")
        .Campo<&TEntradaDaLegenda::Cor>("cor")
        .Campo<&TEntradaDaLegenda::Texto>("texto");
    TObjeto<TGrupoDaLegenda>("GrupoDaLegenda")
        .Campo<&TGrupoDaLegenda::Titulo>("titulo")
        .Campo<&TGrupoDaLegenda::Entradas>("entradas");
    // The legend nests three deep: this object holds groups, and a group holds a title and its
    // entries. The script receives the whole tree as values from one call of legendaDoInspetor, so
    // a tree it has kept does not follow later changes and has to be asked for again.
    TObjeto<TLegendaDoInspetor>("LegendaDoInspetor")
        .Campo<&TLegendaDoInspetor::Explicacao>("explicacao")
        .Campo<&TLegendaDoInspetor::Grupos>("grupos");
    TObjeto<TEixoDasEscolhas>("EixoDasEscolhas")
        .Campo<&TEixoDasEscolhas::Passo>("passo")
        .Campo<&TEixoDasEscolhas::Topo>("topo");

    // A state is a cell together with a time, so one cell can stand in several states. The script
    // has to compare both fields to tell whether two states are the same.
    TObjeto<TEstadoNoTempo>("EstadoNoTempo")
        .Campo<&TEstadoNoTempo::Celula>("celula")
        .Campo<&TEstadoNoTempo::Tempo>("tempo");
    TObjeto<TLugarDoAchado>("LugarDoAchado")
        .Campo<&TLugarDoAchado::Tipo>("tipo")
        .Campo<&TLugarDoAchado::Estado>("estado")
        .Campo<&TLugarDoAchado::Escolha>("escolha");
    TObjeto<TVerificacaoDaBusca>("VerificacaoDaBusca")
        .Campo<&TVerificacaoDaBusca::Achados>("achados")
        .Campo<&TVerificacaoDaBusca::Lugares>("lugares")
        .Campo<&TVerificacaoDaBusca::Resumo>("resumo");

    TObjeto<TColisao>("Colisao")
        .Campo<&TColisao::Celula>("celula")
        .Campo<&TColisao::Adversario>("adversario")
        .Campo<&TColisao::Cruzamento>("cruzamento");
    TObjeto<TEncontroPrevisto>("EncontroPrevisto")
        .Campo<&TEncontroPrevisto::Colisao>("colisao")
        .Campo<&TEncontroPrevisto::Tempo>("tempo");
    // Just the end and the route of a search's record are given to the page. Another member the
    // script comes to need has to be added here first.
    TObjeto<TRegistroBusca>("RegistroBusca").Campo<&TRegistroBusca::Fim>("fim").Campo<&TRegistroBusca::Rota>("rota");
    TObjeto<TBuscaComparada>("BuscaComparada")
        .Campo<&TBuscaComparada::Nome>("nome")
        .Campo<&TBuscaComparada::Descricao>("descricao")
        .Campo<&TBuscaComparada::Busca>("busca")
        .Campo<&TBuscaComparada::Passos>("passos")
        .Campo<&TBuscaComparada::Vistas>("vistas")
        .Campo<&TBuscaComparada::ForaDoCampo>("foraDoCampo")
        .Campo<&TBuscaComparada::AlemDaMargem>("alemDaMargem")
        .Campo<&TBuscaComparada::Encontro>("encontro")
        .Campo<&TBuscaComparada::Frase>("frase");
    // CalorMaximo belongs to the comparison and not to a single search, so one heat scale can
    // serve the searches side by side and a colour means the same amount in each of them.
    TObjeto<TComparacaoBusca>("ComparacaoBusca")
        .Campo<&TComparacaoBusca::Buscas>("buscas")
        .Campo<&TComparacaoBusca::CalorMaximo>("calorMaximo")
        .Campo<&TComparacaoBusca::TituloDaEscala>("tituloDaEscala")
        .Campo<&TComparacaoBusca::FraseManhattan>("fraseManhattan");

    emscripten::function("tituloDoGrafico", &TituloDoGraficoDeBuscas);
    // Desfechos returns a std::vector, a type embind converts only when it has been told how, so
    // it is bound through Chamada, as are the other entries written that way. tituloDoGrafico
    // above returns a std::string, which embind converts by itself, and can be bound directly.
    emscripten::function("desfechosDoGrafico", Chamada<&Desfechos>);
    emscripten::function("nomeDoDesfecho", Chamada<&NomeDoDesfecho>);
    emscripten::function("corDoDesfecho", Chamada<&CorDoDesfecho>);
    emscripten::function("eixoDasEscolhas", &EixoDasEscolhas);
    emscripten::function("buscasRotuladas", Chamada<&BuscasRotuladas>);
    emscripten::function("parteDoCalor", &ParteDoCalor);
    emscripten::function("corDoCalor", Chamada<&CorDoCalor>);
    emscripten::function("corDaParteDoCalor", Chamada<&CorDaParteDoCalor>);
    emscripten::function("marcasDaEscala", Chamada<&MarcasDaEscala>);
    emscripten::function("corDoChao", Chamada<&CorDoChao>);
    emscripten::function("fundoDaCelula", Chamada<&FundoDaCelula>);
    emscripten::function("frenteDaCelula", Chamada<&FrenteDaCelula>);
    emscripten::function("linhaPelasCelulas", Chamada<&LinhaPelasCelulas>);
    emscripten::function("linhasEntreCelulas", &LinhasEntreCelulasNaPagina);
    emscripten::function("bordaDoCampo", &BordaDoCampoNaPagina);
    emscripten::function("anelDoEncontro", Chamada<&AnelDoEncontro>);
    emscripten::function("molduraDaApontada", Chamada<&MolduraDaApontada>);
    emscripten::function("legendaDoInspetor", &Legenda);
    emscripten::function("colunasDaComparacao", Chamada<&ColunasDaComparacao>);

    // No constructor is bound, so the script cannot make a player and gets one from the
    // inspector's reprodutor. What is bound here reads the player; the calls that move it, such as
    // escolhePasso and executa, are on the inspector. RotuloDaVelocidade is overloaded and its
    // bare address would be ambiguous, so each cast picks one: the const member labels the
    // player's present speed, and the static one, named rotuloDe for the script, labels the speed
    // it is given.
    emscripten::class_<TReprodutor>("Reprodutor")
        .function("escolha", &TReprodutor::Escolha)
        .function("tempo", &TReprodutor::Tempo)
        .function("tempoMaximo", &TReprodutor::TempoMaximo)
        .function("camadaFixa", &TReprodutor::CamadaFixa)
        .function("velocidade", &TReprodutor::Velocidade)
        .function("rotuloDaVelocidade",
                  static_cast<std::string (TReprodutor::*)() const>(&TReprodutor::RotuloDaVelocidade))
        .function("reproduzindo", &TReprodutor::Reproduzindo)
        .function("intervalo", &TReprodutor::Intervalo)
        .class_function("rotuloDe", static_cast<std::string (*)(int32_t)>(&TReprodutor::RotuloDaVelocidade));

    // Without a bound constructor, the script reaches only a model the core already owns. The
    // lambda turns the player's reference into a pointer, so that embind wraps the model's own
    // player and does not copy it; embind refuses raw pointers unless allow_raw_pointers is given.
    // The unary plus makes the lambda a plain function pointer, a form embind can bind. The player
    // is part of the model, so the script must not use it once the model's session has been
    // deleted.
    emscripten::class_<TModeloInspetor>("Inspetor")
        .function("registroMudou", &TModeloInspetor::RegistroMudou)
        .function("idiomaMudou", &TModeloInspetor::IdiomaMudou)
        .function("tomaMudancas", &TModeloInspetor::TomaMudancas)
        .function("numBuscas", &TModeloInspetor::NumBuscas)
        .function("linha", &TModeloInspetor::Linha)
        .function("rotuloNoGrafico", &TModeloInspetor::RotuloNoGrafico)
        .function("buscaEscolhida", &TModeloInspetor::BuscaEscolhida)
        .function("escolheBusca", &TModeloInspetor::EscolheBusca)
        .function("explicacao", &TModeloInspetor::Explicacao)
        .function("recusas", Chamada<&TModeloInspetor::Recusas>)
        .function("comparacao", Chamada<&TModeloInspetor::Comparacao>)
        .function("numEscolhas", &TModeloInspetor::NumEscolhas)
        .function(
            "reprodutor", +[](const TModeloInspetor& m) { return &m.Reprodutor(); }, emscripten::allow_raw_pointers())
        .function("escolhePasso", &TModeloInspetor::EscolhePasso)
        .function("escolheTempo", &TModeloInspetor::EscolheTempo)
        .function("fixaCamada", &TModeloInspetor::FixaCamada)
        .function("poeVelocidade", &TModeloInspetor::PoeVelocidade)
        .function("executa", &TModeloInspetor::Executa)
        .function("tecla", Chamada<&TModeloInspetor::Tecla>)
        .function("tique", &TModeloInspetor::Tique)
        .function("descricaoDaEscolha", &TModeloInspetor::DescricaoDaEscolha)
        .function("frenteDosAbertos", Chamada<&TModeloInspetor::FrenteDosAbertos>)
        .function("candidatos", Chamada<&TModeloInspetor::Candidatos>)
        .function("mostraRotaFinal", &TModeloInspetor::MostraRotaFinal)
        .function("vistas", Chamada<&TModeloInspetor::Vistas>)
        .function("calorMaximo", &TModeloInspetor::CalorMaximo)
        .function("descricaoDaCelula", &TModeloInspetor::DescricaoDaCelula)
        .function("apontaCelula", &TModeloInspetor::ApontaCelula)
        .function("celulaApontada", Chamada<&TModeloInspetor::CelulaApontada>)
        .function("descricaoDaApontada", &TModeloInspetor::DescricaoDaApontada)
        .function("resumoDaCamada", &TModeloInspetor::ResumoDaCamada)
        .function("planejador", &TModeloInspetor::Planejador)
        .function("verificacao", Chamada<&TModeloInspetor::Verificacao>)
        .function("fraseDoAchado", &TModeloInspetor::FraseDoAchado)
        .function("proximoAchado", &TModeloInspetor::ProximoAchado)
        .function("rota", Chamada<&TModeloInspetor::Rota>)
        .function("caminho", Chamada<&TModeloInspetor::Caminho>);
}

}  // namespace tardomil
