// Vec2<T>: a plain record of two values, x then y. The box uses Vec2<float> for corners and
// tested points. An aggregate: Vec2<float>{1.f, 2.f}; Vec2<float>{} is (0, 0).
#pragma once

template <class T>
struct Vec2 {
    T x{};
    T y{};
};

static_assert(sizeof(Vec2<float>) == 2 * sizeof(float));
