// Help by context number: one short topic per control of the main dialog (and per message box
// with a Help button), shown as a local HTML page for F1 and Help Topics, and as the What's This
// text of the control.
#pragma once

#include <string>
#include <vector>

namespace addin {

struct HelpTopic {
    int context;
    const char* title;
    const char* text;  // plain text; a blank line starts a new paragraph
};

// Every topic, in the order of the help index.
const std::vector<HelpTopic>& HelpTopics();
// The topic of a context number; null when there is none.
const HelpTopic* FindHelpTopic(int context);
// A self-contained HTML page: the topic, or the index of every topic for context 0 (or an
// unknown context). Links between pages are "help:<context>".
std::string HelpPage(int context);

}  // namespace addin
