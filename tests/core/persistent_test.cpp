// The base copy operation: every class copies only from its own kind and hands anything else
// to the base, which names both classes (or "nil") in its message.
#include "model/zy_definition.h"
#include "model/zy_error.h"
#include "model/zy_stripe.h"
#include "solver/game/zy_game.h"
#include "tests/core/core_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zytest::MessageOf;

namespace {

struct TAssignCase {
    std::function<std::unique_ptr<TPersistent>()> MakeTarget;
    std::function<std::unique_ptr<TPersistent>()> MakeSource; // empty: nil
    const char* Message;
};

template <typename T> std::function<std::unique_ptr<TPersistent>()> Make() {
    return [] { return std::make_unique<T>(); };
}

TEST(Persistent, AssignFromForeignClassOrNilFails) {
    const std::vector<TAssignCase> Cases = {
        {Make<TZyStripe>(), {}, "Cannot assign a nil to a TZyStripe"},
        {Make<TZyDefinition>(), {}, "Cannot assign a nil to a TZyDefinition"},
        {Make<TZyGame>(), {}, "Cannot assign a nil to a TZyGame"},
        {Make<TZyStripe>(), Make<TZyDefinition>(), "Cannot assign a TZyDefinition to a TZyStripe"},
        {Make<TZyStripe>(), Make<TZyGame>(), "Cannot assign a TZyGame to a TZyStripe"},
        {Make<TZyDefinition>(), Make<TZyStripe>(), "Cannot assign a TZyStripe to a TZyDefinition"},
        {Make<TZyGame>(), Make<TZyStripe>(), "Cannot assign a TZyStripe to a TZyGame"},
    };
    for (const TAssignCase& Case : Cases) {
        auto Target = Case.MakeTarget();
        auto Source = Case.MakeSource ? Case.MakeSource() : nullptr;
        EXPECT_EQ(MessageOf<EZyError>([&] { Target->Assign(Source.get()); }), Case.Message);
    }
}

TEST(Persistent, ForeignAssignChangesNothing) {
    TZyGame Game;
    TZyDefinition Definition;
    Definition.SetTitle("Kept");
    Definition.SetStripeCount(skRow, 1);
    Definition.SetStripeCount(skColumn, 2);
    Definition.Stripes(0, skRow).SetText("2");
    Game.Assign(&Definition);
    Game.SetCells(0, 1, csBlack);
    TZyStripe Stripe;
    Stripe.SetText("1");
    EXPECT_THROW(Game.Assign(&Stripe), EZyError);
    EXPECT_THROW(Definition.Assign(&Stripe), EZyError);
    EXPECT_EQ(Game.Title(), "Kept");
    EXPECT_EQ(Game.Stripes(0, skRow).Text(), "2");
    EXPECT_EQ(Game.Cells(0, 1), csBlack);
    EXPECT_EQ(Definition.Title(), "Kept");
    EXPECT_EQ(Definition.StripeCount(skColumn), 2);
}

} // namespace
