/*
 * Computes a copy's changed share and its closest resemblance among the copies of the same input.
 */
#include "figures/CopyFigures.h"

#include <algorithm>

double CopyFigures::ChangedPercent() const
{
    // For example, 200 words with 30 changed give 15.0.
    return words > 0 ? 100.0 * changedWords / words : 0.0;
}

std::optional<double> HighestResemblanceToOtherCopy(const std::vector<CopyFigures>& copies, std::size_t k)
{
    std::optional<double> highest;
    const auto consider = [&highest](double resemblance) {
        highest = highest ? std::max(*highest, resemblance) : resemblance;
    };
    for (const double earlier : copies[k].resemblanceToEarlier)
        consider(earlier);
    // A later copy holds its resemblance to this one.
    for (std::size_t later = k + 1; later < copies.size(); ++later) {
        // Each later copy's list is checked before indexing, so a shorter list is passed over. k
        // must be below copies.size().
        if (k < copies[later].resemblanceToEarlier.size())
            consider(copies[later].resemblanceToEarlier[k]);
    }
    return highest;
}
