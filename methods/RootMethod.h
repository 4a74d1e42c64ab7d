#pragma once
// The five root-finding methods, numbered as the solver has always numbered them.

#include <array>
#include <cstddef>

enum class RootMethod : int {
    NewtonRaphson = 1,
    Secant = 2,
    Bisection = 3,
    FixedPoint = 4,
    FalsePosition = 5,
};

// The methods in the order of the solver window's method buttons.
inline constexpr std::array<RootMethod, 5> kRootMethodButtons = {
    RootMethod::NewtonRaphson, RootMethod::Secant, RootMethod::Bisection, RootMethod::FixedPoint,
    RootMethod::FalsePosition};

// The index of the method's button (0 to 4).
inline int ButtonOfRootMethod(RootMethod method) {
    return static_cast<int>(method) - static_cast<int>(RootMethod::NewtonRaphson);
}

// The method of the method button at index (0 to 4).
inline RootMethod RootMethodAtButton(int index) {
    return kRootMethodButtons.at(static_cast<std::size_t>(index));
}
