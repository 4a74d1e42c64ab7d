#pragma once
// The unit the angles of sine, cosine and tangent are read in. Degrees are the program's
// default; radians are what most textbooks use. Every evaluation and every derivative takes
// the unit as a parameter, so two functions in different units can live side by side.

#include <optional>
#include <string_view>

enum class AngleUnit : unsigned char { Degrees, Radians };

// One unit of angle in radians: the factor an angle is multiplied by before sin, cos and tan.
constexpr double RadiansPerUnit(AngleUnit unit) {
    return unit == AngleUnit::Degrees ? 0.017453292519943295 : 1.0;
}

// "grados" or "radianes", as the windows and quentar-cli name the unit.
constexpr std::string_view AngleUnitName(AngleUnit unit) {
    return unit == AngleUnit::Degrees ? "grados" : "radianes";
}

// The unit of its name; none for any other text.
constexpr std::optional<AngleUnit> AngleUnitNamed(std::string_view name) {
    if (name == "grados")
        return AngleUnit::Degrees;
    if (name == "radianes")
        return AngleUnit::Radians;
    return std::nullopt;
}

// The other unit: what the solver's switch turns to.
constexpr AngleUnit OtherAngleUnit(AngleUnit unit) {
    return unit == AngleUnit::Degrees ? AngleUnit::Radians : AngleUnit::Degrees;
}

struct ExprNode;
// Whether the tree holds a sine, cosine or tangent: only then does its value depend on the unit.
bool UsesAngles(const ExprNode& tree);
