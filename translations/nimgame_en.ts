<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n token(s) left</source>
        <translation>
            <numerusform>%n token left</numerusform>
            <numerusform>%n tokens left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) on the board</source>
        <translation>
            <numerusform>%n token on the board</numerusform>
            <numerusform>%n tokens on the board</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n token(s) marked in row %1</source>
        <translation>
            <numerusform>%n token marked in row %1</numerusform>
            <numerusform>%n tokens marked in row %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCoachTexts</name>
    <message numerus="yes">
        <source>With perfect play the game ends in %n more move(s).</source>
        <translation>
            <numerusform>With perfect play the game ends in %n more move.</numerusform>
            <numerusform>With perfect play the game ends in %n more moves.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Take %1 from row %2: it leaves %n row(s) of one token, an odd number.</source>
        <translation>
            <numerusform>Take %1 from row %2: it leaves %n row of one token, an odd number.</numerusform>
            <numerusform>Take %1 from row %2: it leaves %n rows of one token, an odd number.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TGameTexts</name>
    <message numerus="yes">
        <source>%1 takes %n token(s) from row %2</source>
        <translation>
            <numerusform>%1 takes %n token from row %2</numerusform>
            <numerusform>%1 takes %n tokens from row %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: winning move, take %n token(s) from row %1</source>
        <translation>
            <numerusform>Hint: winning move, take %n token from row %1</numerusform>
            <numerusform>Hint: winning move, take %n tokens from row %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hint: no move wins against perfect play; marked: %n token(s) from row %1</source>
        <translation>
            <numerusform>Hint: no move wins against perfect play; marked: %n token from row %1</numerusform>
            <numerusform>Hint: no move wins against perfect play; marked: %n tokens from row %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStatisticsWindow</name>
    <message numerus="yes">
        <source>%n game(s) played</source>
        <translation>
            <numerusform>%n game played</numerusform>
            <numerusform>%n games played</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted game(s)</source>
        <translation>
            <numerusform>%n assisted game</numerusform>
            <numerusform>%n assisted games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Human #1 won %n game(s)</source>
        <translation>
            <numerusform>Human #1 won %n game</numerusform>
            <numerusform>Human #1 won %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Human #2 won %n game(s)</source>
        <translation>
            <numerusform>Human #2 won %n game</numerusform>
            <numerusform>Human #2 won %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>won %n game(s)</source>
        <translation>
            <numerusform>won %n game</numerusform>
            <numerusform>won %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lost %n game(s)</source>
        <translation>
            <numerusform>lost %n game</numerusform>
            <numerusform>lost %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) finished.</source>
        <translation>
            <numerusform>%n game finished.</numerusform>
            <numerusform>%n games finished.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStringGrid</name>
    <message numerus="yes">
        <source>%1… and %Ln more characters</source>
        <translation>
            <numerusform>%1… and %Ln more character</numerusform>
            <numerusform>%1… and %Ln more characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TUserSettings</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) could not be read (%1); their default(s) are used</source>
        <translation>
            <numerusform>%n setting could not be read (%1); its default is used</numerusform>
            <numerusform>%n settings could not be read (%1); their defaults are used</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown key(s) left as they are (%1)</source>
        <translation>
            <numerusform>%n unknown key left as it is (%1)</numerusform>
            <numerusform>%n unknown keys left as they are (%1)</numerusform>
        </translation>
    </message>
</context>
</TS>
