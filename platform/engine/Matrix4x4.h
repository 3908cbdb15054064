// A 4×4 affine transform (column-major) for composing node transforms.
#pragma once

#include "platform/Math.h"

namespace Platform {

struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Inline: the drawing pass transforms every sprite's corners with it.
    Vector3 MultiplyPoint(Vector3 p) const {
        return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
                At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
                At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
    }
    Vector3 MultiplyVector(Vector3 v) const;
    // The inverse of an invertible affine transform; identity when it is singular.
    Matrix4x4 Inverse() const;
    Vector3 Translation() const { return {m[12], m[13], m[14]}; }
};

}  // namespace Platform
