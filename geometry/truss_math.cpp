#include "geometry/truss_math.h"

#include "core/faults.h"
#include "core/numeric.h"

float TrussCamber(float distance, float halfSpan, float centerCamber)
{
    if (halfSpan == 0) throw CalcFault("HALF-SPAN cannot be 0 !", " HALF-SPAN = 0");
    const double ratio = static_cast<double>(distance) / halfSpan;
    const double camber = (1 - ratio * ratio) * centerCamber;
    // Far beyond the support of a very short half-span the curve drops past anything the CAMBER
    // line can show.
    CheckShowableLength(camber, "CAMBER");
    return Single(camber);
}
