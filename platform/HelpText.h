#pragma once

// The program's help, in Markdown: what the layer's help window shows, and
// the text of the manual page vesk(1), both made from res/help/vesk.md.
extern const char* const HelpText;
