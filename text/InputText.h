#pragma once
// A user's input quoted in a message: shown as typed where it can be, and
// never able to change how the message reads. Control characters, bytes
// that are not UTF-8 and the marks that turn the direction of text are
// shown escaped (\n, \x1b, \u202e); an input longer than 80 letters keeps
// its start and its end around "...".

#include <string>
#include <string_view>

std::string QuotedInput(std::string_view input);

// The same escapes without quotes and without cutting: for a whole message
// that holds a name the user gave.
std::string EscapedText(std::string_view text);

// Text as XML and HTML take it: the markup characters escaped, and what is
// not well-formed UTF-8 or is a control character as "?".
std::string MarkupEscaped(std::string_view text);
