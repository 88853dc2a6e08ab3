// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the Qt-free libraries, translatable without Qt. A library marks
// each German source text with FPLOT3D_TEXT (or FPLOT3D_NOOP where a table
// keeps it as a plain string); translations/update.sh tells lupdate to read
// both. A text with numbers or pieces of a formula is a template ("Stelle %1")
// plus what fills it, so the window translates the template and fills in the
// same numbers. Without a translation the German is exactly what it was.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A German text of context, for a table that keeps plain strings.
#define FPLOT3D_NOOP(context, text) text
// A German text of context as a texts::TSource.
#define FPLOT3D_TEXT(context, text) (::texts::TSource{context, text})

namespace texts {

// A marked source text; both are string literals.
struct TSource {
    const char* context;
    const char* text;
};

// The source text in the reader's language (UTF-8).
using TTranslate = std::function<std::string(const TSource&)>;

// A text built of templates, what fills their gaps, and plain pieces of no
// language (numbers, formulas), one after the other.
class TPhrase {
public:
    TPhrase() = default;
    // The template's %1 … %9 take fill[0] … fill[8]; a % before anything
    // else stays as it is.
    explicit TPhrase(TSource source, std::vector<TPhrase> fill = {})
        : source_(source), parts_(std::move(fill)) {}

    // Text of no language, shown as it is.
    static TPhrase Plain(std::string utf8) {
        TPhrase p;
        p.plain_ = std::move(utf8);
        return p;
    }

    bool Empty() const { return source_.text == nullptr && plain_.empty() && parts_.empty(); }

    TPhrase& operator+=(TPhrase next) {
        if (next.Empty()) return *this;
        if (source_.text != nullptr) {  // a filled template stays whole: it goes in front
            TPhrase whole = std::move(*this);
            *this = TPhrase();
            parts_.push_back(std::move(whole));
        }
        parts_.push_back(std::move(next));
        return *this;
    }
    friend TPhrase operator+(TPhrase a, TPhrase b) { return std::move(a += std::move(b)); }

    // In German, or through translate.
    std::string Text(const TTranslate& translate = nullptr) const {
        std::string out;
        AppendTo(out, translate);
        return out;
    }

    // Every template it uses, filled ones included.
    void Sources(std::vector<TSource>& out) const {
        if (source_.text != nullptr) out.push_back(source_);
        for (const TPhrase& p : parts_) p.Sources(out);
    }

private:
    void AppendTo(std::string& out, const TTranslate& translate) const {
        if (source_.text == nullptr) {
            out += plain_;
            for (const TPhrase& p : parts_) p.AppendTo(out, translate);
            return;
        }
        const std::string shown = translate ? translate(source_) : std::string(source_.text);
        // One pass: what fills a gap is never read for gaps itself.
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const char c = shown[k];
            if (c == '%' && k + 1 < shown.size() && shown[k + 1] >= '1' && shown[k + 1] <= '9') {
                const auto index = static_cast<std::size_t>(shown[k + 1] - '1');
                if (index < parts_.size()) parts_[index].AppendTo(out, translate);
                ++k;
            } else {
                out.push_back(c);
            }
        }
    }

    TSource source_{nullptr, nullptr};
    std::string plain_;
    std::vector<TPhrase> parts_;  // the template's fill, or the pieces after plain_
};

inline TPhrase Plain(std::string utf8) { return TPhrase::Plain(std::move(utf8)); }

}  // namespace texts
