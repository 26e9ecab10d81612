/*
 * Assigns an embedding level to each code point of a paragraph, and separately turns a list of
 * levels into a visual order. ResolveLevels classifies the text once into a scratch array, then
 * rewrites that array in place, pass after pass, until the classes left can be mapped to levels.
 * The order of the passes matters, because each one reads what the earlier ones wrote. Reorder
 * shares no state with it and works on items that already carry one level each.
 */
#include "gui/text/Bidi.h"

#include <hb.h>

#include <algorithm>

namespace gui {

namespace {

enum class Cls : uint8_t { L, R, AL, EN, AN, ES, ET, CS, NSM, WS, ON, B };

// Digits and listed punctuation are settled before the script lookup, which would decide some of
// them wrongly: U+06F0 belongs to the Arabic script but has to come out as EN, not AL.
Cls Classify(uint32_t cp) {
    if (cp >= '0' && cp <= '9') return Cls::EN;
    if (cp >= 0x0660 && cp <= 0x0669) return Cls::AN;  // Arabic-Indic digits
    if (cp >= 0x06F0 && cp <= 0x06F9) return Cls::EN;  // Extended Arabic-Indic digits
    if (cp >= 0xFF10 && cp <= 0xFF19) return Cls::EN;
    switch (cp) {
        case '+':
        case '-':
        case 0x2212:
            return Cls::ES;
        case '#':
        case '$':
        case '%':
        case 0x00A2:
        case 0x00A3:
        case 0x00A5:
        case 0x00B0:
        case 0x20AC:
        case 0x066A:
            return Cls::ET;
        case ',':
        case '.':
        case '/':
        case ':':
        case 0x00A0:
        case 0x060C:
            return Cls::CS;
        case ' ':
        case '\t':
        case 0x3000:
        case 0x2002:
        case 0x2003:
        case 0x2009:
            return Cls::WS;
        case '\n':
        case 0x2029:
            return Cls::B;
        default:
            break;
    }
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    hb_unicode_general_category_t gc = hb_unicode_general_category(uf, cp);
    // Marks are picked out before the script test too. A Hebrew vowel point would otherwise become
    // R by its script instead of following the character it sits on.
    if (gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
        gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK)
        return Cls::NSM;
    if (gc == HB_UNICODE_GENERAL_CATEGORY_FORMAT) return Cls::ON;
    hb_script_t script = hb_unicode_script(uf, cp);
    switch (script) {
        case HB_SCRIPT_ARABIC:
        case HB_SCRIPT_SYRIAC:
        case HB_SCRIPT_THAANA:
            return Cls::AL;
        case HB_SCRIPT_HEBREW:
        case HB_SCRIPT_NKO:
            return Cls::R;
        default:
            break;
    }
    switch (gc) {
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
            return Cls::L;
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
            return Cls::EN;
        default:
            return Cls::ON;
    }
}

// AL is absent here because the neutral pass, which calls this, runs after AL has been folded into
// R.
bool IsStrongOrNumber(Cls c) {
    return c == Cls::L || c == Cls::R || c == Cls::EN || c == Cls::AN;
}

}  // namespace

int Bidi::ResolveLevels(std::span<const uint32_t> text, std::vector<uint8_t>& levels) {
    size_t n = text.size();
    levels.assign(n, 0);
    if (n == 0) return 0;
    // Scratch storage kept per thread, so repeated calls reuse its capacity. Every element is
    // overwritten by the classification loop below.
    thread_local std::vector<Cls> cls;
    cls.resize(n);
    int para = 0;
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
        cls[i] = Classify(text[i]);
        // The first strong character decides the paragraph direction, read from the raw class
        // before any pass changes it. With no strong character at all, as in "123", the level
        // stays 0.
        if (!found && (cls[i] == Cls::L || cls[i] == Cls::R || cls[i] == Cls::AL)) {
            para = cls[i] == Cls::L ? 0 : 1;
            found = true;
        }
    }
    Cls sos = para ? Cls::R : Cls::L;
    // W1: marks take the class of what they sit on.
    for (size_t i = 0; i < n; ++i)
        if (cls[i] == Cls::NSM) cls[i] = i == 0 ? sos : cls[i - 1];
    // W2 + W3: European digits after Arabic letters are Arabic numbers; AL becomes R.
    Cls lastStrong = sos;
    // AL must still be distinct from R here: after an Arabic letter "12" becomes AN, while after a
    // Hebrew one it stays EN. The loop that turns AL into R therefore has to come second.
    for (size_t i = 0; i < n; ++i) {
        if (cls[i] == Cls::L || cls[i] == Cls::R || cls[i] == Cls::AL)
            lastStrong = cls[i];
        else if (cls[i] == Cls::EN && lastStrong == Cls::AL)
            cls[i] = Cls::AN;
    }
    for (size_t i = 0; i < n; ++i)
        if (cls[i] == Cls::AL) cls[i] = Cls::R;
    // W4: one separator between two numbers of the same kind joins them ("1,000", "3.5").
    for (size_t i = 1; i + 1 < n; ++i) {
        // ES joins European digits only, while CS joins two numbers of either kind as long as both
        // sides match. A doubled separator, as in "1,,2", joins nothing, since each comma has
        // another comma beside it.
        if (cls[i] == Cls::ES && cls[i - 1] == Cls::EN && cls[i + 1] == Cls::EN)
            cls[i] = Cls::EN;
        else if (cls[i] == Cls::CS && cls[i - 1] == cls[i + 1] &&
                 (cls[i - 1] == Cls::EN || cls[i - 1] == Cls::AN))
            cls[i] = cls[i - 1];
    }
    // W5: terminators next to European numbers ("50%", "$5") belong to them.
    for (size_t i = 0; i < n; ++i) {
        if (cls[i] != Cls::ET) continue;
        size_t j = i;
        while (j < n && cls[j] == Cls::ET) ++j;
        // The whole run of terminators is judged together. "50%" matches through the character
        // before the run, "$5" through the one after it.
        bool adjacent = (i > 0 && cls[i - 1] == Cls::EN) || (j < n && cls[j] == Cls::EN);
        for (size_t k = i; k < j; ++k) cls[k] = adjacent ? Cls::EN : Cls::ON;
        i = j - 1;
    }
    // W6: remaining separators and terminators are neutral.
    for (size_t i = 0; i < n; ++i)
        if (cls[i] == Cls::ES || cls[i] == Cls::ET || cls[i] == Cls::CS) cls[i] = Cls::ON;
    // W7: European numbers in a left-to-right context are simply left to right.
    lastStrong = sos;
    for (size_t i = 0; i < n; ++i) {
        if (cls[i] == Cls::L || cls[i] == Cls::R)
            lastStrong = cls[i];
        else if (cls[i] == Cls::EN && lastStrong == Cls::L)
            cls[i] = Cls::L;
    }
    // N1/N2: neutrals between two characters of the same direction take it (numbers count as R);
    // otherwise the paragraph's direction.
    auto dirOf = [](Cls c) { return c == Cls::L ? Cls::L : Cls::R; };
    // Each run of neutrals is resolved as a unit, with the paragraph direction standing in at
    // either end of the text. In a left-to-right paragraph, a space between a Hebrew letter and
    // "12" becomes R, but between a Hebrew and a Latin letter it becomes L.
    for (size_t i = 0; i < n; ++i) {
        if (IsStrongOrNumber(cls[i])) continue;
        size_t j = i;
        while (j < n && !IsStrongOrNumber(cls[j])) ++j;
        Cls before = i == 0 ? sos : dirOf(cls[i - 1]);
        Cls after = j == n ? sos : dirOf(cls[j]);
        Cls resolved = before == after ? before : sos;
        for (size_t k = i; k < j; ++k) cls[k] = resolved;
        i = j - 1;
    }
    // I1/I2.
    for (size_t i = 0; i < n; ++i) {
        Cls c = cls[i];
        // In a left-to-right paragraph L is 0, R is 1 and numbers are 2. In a right-to-left one R
        // is 1, and both Latin text and numbers are 2.
        if (para == 0)
            levels[i] = c == Cls::R ? 1 : (c == Cls::AN || c == Cls::EN) ? 2 : 0;
        else
            levels[i] = c == Cls::R ? 1 : 2;
    }
    return para;
}

void Bidi::Reorder(std::span<const uint8_t> itemLevels, std::vector<int>& order) {
    size_t n = itemLevels.size();
    order.resize(n);
    for (size_t i = 0; i < n; ++i) order[i] = int(i);
    if (n == 0) return;
    uint8_t maxLevel = *std::max_element(itemLevels.begin(), itemLevels.end());
    uint8_t minOdd = 255;
    for (uint8_t l : itemLevels)
        if (l % 2 == 1) minOdd = std::min(minOdd, l);
    if (minOdd == 255) return;  // all left to right
    // Reverses every run at or above each level, from the highest down to the lowest odd one.
    // Levels {1, 2, 2} give {0, 2, 1} after level 2 and {1, 2, 0} after level 1, so the two inner
    // items read left to right again, placed left of item 0.
    for (int level = maxLevel; level >= minOdd; --level) {
        for (size_t i = 0; i < n;) {
            if (itemLevels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < n && itemLevels[order[j]] >= level) ++j;
            std::reverse(order.begin() + long(i), order.begin() + long(j));
            i = j;
        }
    }
}

}  // namespace gui
