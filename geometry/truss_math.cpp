#include "geometry/truss_math.h"

#include <cmath>

#include "core/faults.h"
#include "core/numeric.h"

float TrussCamber(float distance, float halfSpan, float centerCamber)
{
    if (halfSpan == 0) throw CalcFault("HALF-SPAN cannot be 0 !", " HALF-SPAN = 0");
    const double ratio = static_cast<double>(distance) / halfSpan;
    const double camber = (1 - ratio * ratio) * centerCamber;
    // Far beyond the support of a very short half-span the curve drops past anything a feet-inch
    // text can hold (32-bit feet).
    if (!std::isfinite(camber) || std::fabs(camber) >= 2147483648.0)
        throw CalcFault("CAMBER too large to show !", " CAMBER TOO LARGE");
    return Single(camber);
}
