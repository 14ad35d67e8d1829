<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- The program's English. Its Portuguese is the source of every message. Contexts
     named tardomil/... hold the texts of the core, the runner and the page (one per
     folder); the others are the Qt windows' classes, as lupdate names them. Values go
     where %1, %2... stand. -->
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>tardomil/idioma</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>tardomil/planejador</name>
</context>
<context>
    <name>tardomil/simulacao</name>
</context>
<context>
    <name>tardomil/inspecao</name>
</context>
<context>
    <name>tardomil/relatos</name>
</context>
<context>
    <name>tardomil/exercicios</name>
</context>
<context>
    <name>tardomil/memoria</name>
</context>
<context>
    <name>tardomil/sim</name>
</context>
<context>
    <name>tardomil/pagina</name>
</context>
<context>
    <name>tardomil/pagina-exercicios</name>
</context>
<!-- The Qt windows' contexts, each group before its own line below. -->
<!-- Qt: the main window, its dialogs, the about and Planejamento windows -->
<!-- Qt: the inspector, Comparar and their pictures -->
<context>
    <name>tardomil::TInspetorBusca</name>
    <message>
        <source>Criar exercício</source>
        <translation>Create exercise</translation>
    </message>
    <message>
        <source>Um exercício sobre esta busca, a partir desta escolha, na janela Exercícios</source>
        <translation>An exercise on this search, from this pick, in the Exercises window</translation>
    </message>
</context>
<context>
    <name>tardomil::TJanelaExercicios</name>
    <message>
        <source>Exercícios</source>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>Exercícios…</source>
        <translation>Exercises…</translation>
    </message>
    <message>
        <source>Abrir exercício…</source>
        <translation>Open exercise…</translation>
    </message>
    <message>
        <source>Colar link…</source>
        <translation>Paste link…</translation>
    </message>
    <message>
        <source>Gravar exercício…</source>
        <translation>Save exercise…</translation>
    </message>
    <message>
        <source>Gravar exercício</source>
        <translation>Save exercise</translation>
    </message>
    <message>
        <source>Exercício (*.json)</source>
        <translation>Exercise (*.json)</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>o seu nome, para o resultado</source>
        <translation>your name, for the result</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>?exercicio=… ou o endereço inteiro</source>
        <translation>?exercicio=… or the whole address</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abra um exercício: um arquivo (&quot;Abrir exercício…&quot;), um link (&quot;Colar link…&quot;) ou o que &quot;Criar exercício&quot; fez no Inspetor da Busca.</source>
        <translation>Open an exercise: a file (&quot;Open exercise…&quot;), a link (&quot;Paste link…&quot;) or what &quot;Create exercise&quot; made in the search inspector.</translation>
    </message>
    <message>
        <source>Camada t = %1</source>
        <translation>Layer t = %1</translation>
    </message>
    <message>
        <source>A camada de tempo t que o campo mostra (Page Up, Page Down)</source>
        <translation>The time layer t the field shows (Page Up, Page Down)</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Enter depois de responder; sem resposta, pula a questão</source>
        <translation>Enter after answering; without an answer, skips the question</translation>
    </message>
    <message>
        <source>Gravar resultado…</source>
        <translation>Save result…</translation>
    </message>
    <message>
        <source>A linha do resultado para a planilha da turma</source>
        <translation>The result's row for the class gradebook</translation>
    </message>
    <message>
        <source>Copiar linha CSV</source>
        <translation>Copy CSV row</translation>
    </message>
    <message>
        <source>O exercício %1 foi recusado: %2.</source>
        <translation>The exercise %1 was refused: %2.</translation>
    </message>
    <message>
        <source>Abrir exercício</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>As respostas dadas a este exercício ainda não foram gravadas. Abrir o outro exercício mesmo assim, e deixá-las?</source>
        <translation>The answers given to this exercise have not been saved yet. Open the other exercise anyway, and leave them?</translation>
    </message>
    <message>
        <source>Abrir o outro</source>
        <translation>Open the other</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 já existe. Gravar por cima dele?</source>
        <translation>%1 already exists. Save over it?</translation>
    </message>
    <message>
        <source>Gravar por cima</source>
        <translation>Save over it</translation>
    </message>
    <message>
        <source>Prova: as respostas são corrigidas só no fim.</source>
        <translation>Test: the answers are graded only at the end.</translation>
    </message>
    <message>
        <source>Prática: cada resposta é corrigida na hora.</source>
        <translation>Practice: each answer is graded at once.</translation>
    </message>
    <message>
        <source>Esse nome não pode ser usado: %1.</source>
        <translation>That name cannot be used: %1.</translation>
    </message>
    <message>
        <source>Resposta não aceita: %1.</source>
        <translation>Answer not taken: %1.</translation>
    </message>
    <message>
        <source>%1 de %2 respondidas; o placar e as correções saem no fim.</source>
        <translation>%1 of %2 answered; the score and the grading come at the end.</translation>
    </message>
    <message>
        <source>Gravar resultado</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Resultado (*.json)</source>
        <translation>Result (*.json)</translation>
    </message>
    <message>
        <source>resultado de %1.json</source>
        <translation>result of %1.json</translation>
    </message>
    <message>
        <source>Escreva o seu nome antes de gravar o resultado.</source>
        <translation>Type your name before saving the result.</translation>
    </message>
    <message>
        <source>Numa prova, o resultado é gravado depois da última questão.</source>
        <translation>In a test, the result is saved after the last question.</translation>
    </message>
    <message>
        <source>O resultado não foi gravado: %1 é o arquivo do exercício. Escolha outro nome.</source>
        <translation>The result was not saved: %1 is the exercise's file. Choose another name.</translation>
    </message>
    <message>
        <source>O resultado não foi gravado (%1); as respostas continuam aqui para gravar em outro lugar.</source>
        <translation>The result was not saved (%1); the answers stay here to be saved somewhere else.</translation>
    </message>
    <message>
        <source>Resultado gravado em %1.</source>
        <translation>Result saved in %1.</translation>
    </message>
    <message>
        <source>O exercício não foi gravado (%1).</source>
        <translation>The exercise was not saved (%1).</translation>
    </message>
    <message>
        <source>Exercício gravado em %1.</source>
        <translation>Exercise saved in %1.</translation>
    </message>
</context>
<context>
    <name>tardomil::TPainelDaResposta</name>
    <message>
        <source>Clique no nó no campo, ou leve o quadro até ele com as setas e tecle Enter. Page Up e Page Down mudam a camada de tempo t.</source>
        <translation>Click the node on the field, or bring the frame to it with the arrow keys and press Enter. Page Up and Page Down change the time layer t.</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Responder</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Sim, no ciclo</source>
        <translation>Yes, in cycle</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Escreva um número, como 7 ou 2,5.</source>
        <translation>Type a number, such as 7 or 2.5.</translation>
    </message>
    <message>
        <source>Escolha se o robô marca ou não.</source>
        <translation>Choose whether the robot scores or not.</translation>
    </message>
</context>
<!-- Qt: the exercises window -->
</TS>
