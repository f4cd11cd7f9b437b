// TLessonTexts: the words of the lessons (game/lessons.h) in the player's language: each lesson's
// title and teaching text, which state only what is true of its board (the claims the lesson's data
// names), and the lines around them: the list's items, the heading that is heard as a lesson's game
// starts, the about line's mark while it runs, what the window says when a lesson's game ends, and
// the window's buttons. A lesson is known by its place in Lessons(), from 0; the texts number it
// from 1.
#pragma once

#include <QCoreApplication>
#include <QString>

class TLessonTexts {
    Q_DECLARE_TR_FUNCTIONS(TLessonTexts)
  public:
    static QString Title(int lesson);
    // Two to five sentences: the idea and the goal.
    static QString Text(int lesson);
    // "3. Three rows", and once done "3. Three rows, done"
    static QString ListItem(int lesson, bool done);
    // "Lesson 3: Three rows"
    static QString Heading(int lesson);
    // " · Lesson 3", which ends the about line while the lesson's game runs
    static QString AboutLineMark(int lesson);
    // "Lesson 3 done."
    static QString DoneLine(int lesson);
    static QString NotYetLine();

    // The lessons window's buttons, which the help names too.
    static QString StartCaption();
    static QString QuizCaption();
};
