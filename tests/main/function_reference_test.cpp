// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the formula language against the interpreter: every name
// it looks up is described, every described name is found as itself, the
// operators are exactly the reader's, and every example reads cleanly where
// the window draws it at start-up.
#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <set>
#include <vector>
#include <string>
#include <string_view>

#include "ChartDesign.h"
#include "SampledFormula.h"
#include "functions.h"
#include "reader.h"
#include "reads_to_end.h"
#include "reference.h"
#include "sampling.h"

namespace {

using fktint::ReferenceEntry;
using fktint::ReferenceKind;

// What the formula field makes of a text typed into it.
std::string Typed(std::string_view utf8) {
    return design::ToFormulaText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

std::set<std::string> InterpreterNames() {
    std::set<std::string> names;
    std::string_view rest = fktint::detail::FunctionNames;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        names.emplace(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return names;
}

std::map<std::string, int> Described(ReferenceKind kind) {
    std::map<std::string, int> count;
    for (const ReferenceEntry& e : fktint::Reference())
        if (e.kind == kind) ++count[Typed(e.name)];
    return count;
}

TEST(FunctionReference, DescribesEveryNameTheInterpreterLooksUpOnce) {
    const std::set<std::string> names = InterpreterNames();
    ASSERT_FALSE(names.empty());
    const std::map<std::string, int> described = Described(ReferenceKind::Function);
    for (const std::string& name : names) {
        const auto found = described.find(name);
        EXPECT_TRUE(found != described.end() && found->second == 1) << name;
    }
    for (const auto& [name, count] : described) EXPECT_TRUE(names.contains(name)) << name << " is no name";
}

TEST(FunctionReference, EveryDescribedFunctionIsFoundAsItself) {
    // The lookup takes the first place where a piece of the name list
    // begins: a name inside an earlier one would select that one instead.
    for (const ReferenceEntry& e : fktint::Reference()) {
        if (e.kind != ReferenceKind::Function) continue;
        const fktint::detail::FunctionEntry* f = fktint::detail::FindFunction(Typed(e.name));
        ASSERT_NE(f, nullptr) << e.name;
        EXPECT_EQ(f->name, e.name);
        EXPECT_EQ(e.syntax, std::string(e.name) + "(a)");
    }
}

TEST(FunctionReference, DescribesExactlyTheReadersOperators) {
    std::set<std::string> readers;
    for (int c = 1; c < 256; ++c)
        if (fktint::detail::OperatorLevel(static_cast<unsigned char>(c)) > 0)
            readers.insert(std::string(1, static_cast<char>(c)));
    std::set<std::string> described;
    for (const auto& [name, count] : Described(ReferenceKind::Operator)) {
        EXPECT_EQ(count, 1) << name;
        described.insert(name);
    }
    EXPECT_EQ(described, readers);
}

TEST(FunctionReference, EntriesAreComplete) {
    std::set<std::string_view> groups;
    std::string_view group;
    for (const ReferenceEntry& e : fktint::Reference()) {
        SCOPED_TRACE(std::string(e.syntax));
        EXPECT_FALSE(e.syntax.empty());
        EXPECT_FALSE(e.description.empty());
        EXPECT_EQ(e.description.find('\n'), std::string_view::npos);
        // A group is listed in one piece.
        if (e.group != group) {
            EXPECT_TRUE(groups.insert(e.group).second) << e.group << " comes twice";
            group = e.group;
        }
    }
}

// Pupils find first what they need first, the operators come last, and the
// descriptions speak of what a value means, not of status numbers.
TEST(FunctionReference, OpensOnWhatPupilsNeedFirst) {
    std::vector<std::string_view> order;
    for (const ReferenceEntry& e : fktint::Reference()) {
        if (order.empty() || order.back() != e.group) order.push_back(e.group);
        SCOPED_TRACE(std::string(e.syntax));
        EXPECT_EQ(e.description.find("Status 2"), std::string_view::npos);
        EXPECT_EQ(e.description.find("Status 4"), std::string_view::npos);
    }
    ASSERT_GE(order.size(), 5u);
    const std::vector<std::string_view> first(order.begin(), order.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::string_view>{"Wurzeln und Potenzen", "Exponentialfunktion und Logarithmen",
                                                    "Winkelfunktionen", "Betrag und Vorzeichen"}));
    EXPECT_EQ(order.back(), "Operatoren");
    EXPECT_EQ(fktint::Reference().front().name, "SQRT");
    // The undefined and the limited cases say so in words.
    const auto described = [](std::string_view name) {
        for (const ReferenceEntry& e : fktint::Reference())
            if (e.name == name) return e.description;
        return std::string_view();
    };
    EXPECT_NE(described("LN").find("nicht definiert"), std::string_view::npos);
    EXPECT_NE(described("/").find("nicht definiert"), std::string_view::npos);
    EXPECT_NE(described("GAMMA").find("begrenzt"), std::string_view::npos);
}

// An example must show its own entry at work: a function its name with "(",
// anything else the text it inserts.
bool ShowsItself(const ReferenceEntry& e) {
    if (e.name.empty()) return true;
    if (e.kind != ReferenceKind::Function) return e.example.find(e.name) != std::string_view::npos;
    const std::string call = std::string(e.name) + "(";
    for (std::size_t at = e.example.find(call); at != std::string_view::npos; at = e.example.find(call, at + 1)) {
        const char before = at == 0 ? ' ' : e.example[at - 1];
        if (before < 'A' || before > 'Z') return true;
    }
    return false;
}

TEST(FunctionReference, EveryExampleReadsToItsEndWithoutStatusOneOrTwoAtStartUp) {
    const sampling::TChartRanges startUp =
        sampling::ChartRanges({.xLow = -4, .yLow = -4, .zLow = -4, .xHigh = 4, .yHigh = 4, .zHigh = 4});
    for (const ReferenceEntry& e : fktint::Reference()) {
        if (e.example.empty()) continue;
        SCOPED_TRACE(std::string(e.syntax) + ": " + std::string(e.example));
        EXPECT_TRUE(ShowsItself(e));
        const std::string text = Typed(e.example);
        EXPECT_TRUE(fktint_test::ReadsToEnd(sampling::ReplaceAll(text, "Y", "(P)"), 0.7, -1.3, 0));
        fktint::ResetInterpreterState();
        const sampling::TStatusGrid statuses = sampling::SampleStatuses(text, startUp, fktint::ParamQ);
        int failed = 0;
        for (const auto& column : statuses)
            for (const fktint::CalcStatus s : column)
                failed += s == fktint::CalcStatus::Unreadable || s == fktint::CalcStatus::Domain;
        EXPECT_EQ(failed, 0);
    }
    fktint::ResetInterpreterState();
}

TEST(FunctionReference, OnlyFunctionsWithoutAStoredFormulaGoWithoutExample) {
    // Such a function fails for want of its formula and reads cleanly once
    // one is stored: no example could show it here.
    for (const ReferenceEntry& e : fktint::Reference()) {
        if (!e.example.empty()) continue;
        SCOPED_TRACE(std::string(e.syntax));
        ASSERT_EQ(e.kind, ReferenceKind::Function);
        const std::string call = std::string(e.name) + "(2)";
        EXPECT_EQ(fktint_test::ReadFresh(call, 0, 0, 0).status, fktint::CalcStatus::Unreadable);
        fktint::ResetInterpreterState();
        for (std::string& stored : fktint::UserFunctionText) stored = "X*3";
        fktint::ParamP = 0;
        EXPECT_EQ(fktint::EvalFormula(call, 0), 6);
        EXPECT_EQ(fktint::CalcError, fktint::CalcStatus::Ok);
        fktint::ResetInterpreterState();
    }
}

}  // namespace
