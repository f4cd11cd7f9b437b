"""The texts NIM shows in a language, as the language's translation source says, so that a test
reads the game in any language NIM speaks without a word of it written into the test.

Texts(language) reads translations/nimgame_<language>.ts; ENGLISH (Texts("en")) is the described
English: each text is its source text, and a counted one reads its "(s)" as the count asks
("1 token", "2 tokens"). tr(context, source, n) gives a text, a counted one in the plural form the
language's rule picks for n, with %n filled in; fill() puts in the other placeholders as
QString::arg does, and pattern() makes a regular expression that matches the text whatever they
hold.
"""

import os
import re
import xml.etree.ElementTree as ElementTree

TRANSLATIONS = os.path.normpath(
    os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations"))

# The plural form a count takes, as an index into a counted text's forms in the .ts file: Qt's rule
# for each language (a language whose rule is missing here fails where it is asked for).
PLURAL_FORM = {
    "en": lambda n: 0 if n == 1 else 1,
    "de": lambda n: 0 if n == 1 else 1,
    "es": lambda n: 0 if n == 1 else 1,
    "fr": lambda n: 0 if n < 2 else 1,
    "ru": lambda n: (0 if n % 10 == 1 and n % 100 != 11
                     else 1 if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14
                     else 2),
}

_PLACEHOLDER = re.compile(r"%(\d)")


def ts_path(language):
    return os.path.join(TRANSLATIONS, f"nimgame_{language}.ts")


def fill(text, *args):
    """text with %1, %2, ... replaced by args, in one pass (a name holding "%2" stays as it is)."""
    return _PLACEHOLDER.sub(lambda match: str(args[int(match.group(1)) - 1]), text)


def pattern(text, placeholder=r"(.+)"):
    """A regular expression matching the whole of text, each %1, %2, ... a group."""
    return re.compile(_PLACEHOLDER.sub(lambda _: placeholder, re.escape(text)) + r"\Z")


class Texts:
    def __init__(self, language):
        self.language = language
        self.messages = {}  # (context, source): the translation's forms
        if language == "en":
            return
        for context in ElementTree.parse(ts_path(language)).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.iter("numerusform")]
                self.messages[(name, message.findtext("source"))] = forms or [translation.text or ""]

    def tr(self, context, source, n=None):
        if self.language == "en":
            text = source if n is None else source.replace("(s)", "" if n == 1 else "s")
        else:
            forms = self.messages[(context, source)]
            text = forms[0] if n is None else forms[PLURAL_FORM[self.language](n)]
        return text if n is None else text.replace("%n", str(n))


ENGLISH = Texts("en")
