// The help window's text, as HTML with headings: first how to win (the coach's method in short),
// then the reference: the rules of both play types, the pairings, play by mouse and by keyboard,
// every key of the main window (from the key table, in its order), the hint and taking moves back,
// what the game does with unusual input, and an about part with the version, the licence and where
// to report a problem.
#pragma once

#include <QString>

#include "ui/program_texts.h"  // IssuesAddress

QString HelpHtml(const QString& version);
