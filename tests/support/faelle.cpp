/*
 * Turns free text into a case name for GoogleTest in one pass over its UTF-8 bytes.
 */
#include "faelle.h"

namespace testumgebung {

std::string fallname(std::string_view text)
{
    static const std::pair<std::string_view, std::string_view> umlaute[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"ß", "ss"}};
    std::string n;
    for (std::size_t i = 0; i < text.size();) {
        bool ersetzt = false;
        for (const auto& [umlaut, umschrift] : umlaute) {
            if (text.substr(i, umlaut.size()) == umlaut) {
                n += umschrift;
                i += umlaut.size();
                ersetzt = true;
                break;
            }
        }
        if (ersetzt) continue;
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        // Bytes of other multi-byte characters count as separators: "Größe (m²)" becomes
        // "Groesse_m".
        if (c < 0x80 && std::isalnum(c))
            n += static_cast<char>(c);
        else if (!n.empty() && n.back() != '_')
            n += '_';
    }
    while (!n.empty() && n.back() == '_') n.pop_back();
    // Different texts can end up alike ("a b" and "a-b" both give "a_b"), while GoogleTest needs
    // unique names within a suite.
    return n.empty() ? std::string("leer") : n;
}

} // namespace testumgebung
