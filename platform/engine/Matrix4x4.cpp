// Affine transform arithmetic.
#include "platform/engine/Matrix4x4.h"

namespace Platform {

// Composes translation * rotation * scale: each column is a rotated axis times its scale factor,
// so a point is scaled first, then rotated, then moved. q must have unit length, or the linear
// part is no longer a pure rotation and scale.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.At(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.At(1, 0) = (2 * (xy + wz)) * s.x;
    r.At(2, 0) = (2 * (xz - wy)) * s.x;
    r.At(0, 1) = (2 * (xy - wz)) * s.y;
    r.At(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.At(2, 1) = (2 * (yz + wx)) * s.y;
    r.At(0, 2) = (2 * (xz + wy)) * s.z;
    r.At(1, 2) = (2 * (yz - wx)) * s.z;
    r.At(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// The product applies o first and this matrix second, so a parent's transform goes on the left.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += At(row, k) * o.At(k, col);
            r.At(row, col) = v;
        }
    return r;
}

// Leaves out the translation column, so it suits directions and offsets, not points.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Inverse of the 3×3 linear part, then the translation.
    float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    // Cofactors of the first row; they go down the first column of the result because the inverse
    // is the transposed cofactor matrix over det.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Matrix4x4 r;
    // Only an exact 0 counts as singular; a tiny det gives very large entries instead.
    if (det == 0) return r;
    float inv = 1.0f / det;
    r.At(0, 0) = A * inv;
    r.At(0, 1) = -(b * i - c * h) * inv;
    r.At(0, 2) = (b * f - c * e) * inv;
    r.At(1, 0) = B * inv;
    r.At(1, 1) = (a * i - c * g) * inv;
    r.At(1, 2) = -(a * f - c * d) * inv;
    r.At(2, 0) = C * inv;
    r.At(2, 1) = -(a * h - b * g) * inv;
    r.At(2, 2) = (a * e - b * d) * inv;
    // Undoes the move after the linear part: with scale 2 and translation (4, 0, 0), t.x is 2 and
    // -2 is stored, so 6 maps to 6 * 0.5 - 2 = 1.
    Vector3 t = r.MultiplyVector(Translation());
    r.At(0, 3) = -t.x;
    r.At(1, 3) = -t.y;
    r.At(2, 3) = -t.z;
    return r;
}

}  // namespace Platform
