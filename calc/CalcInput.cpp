#include "CalcInput.h"

#include "Catalogue.h"
#include "NumberText.h"

namespace cable {
namespace {

int32_t IntegerOf(const TInputTexts& texts, TRequestField field) {
    const std::optional<int32_t> value = ParseInteger(texts.Text(field));
    if (!value) {
        throw TCalcFault{TFaultKind::fkIntegerText, field, texts.Text(field)};
    }
    return *value;
}

double RealOf(const TInputTexts& texts, TRequestField field, std::string_view decimalSeparator) {
    const std::optional<double> value = ParseReal(texts.Text(field), decimalSeparator);
    if (!value) {
        throw TCalcFault{TFaultKind::fkRealText, field, texts.Text(field)};
    }
    return *value;
}

} // namespace

const std::string& TInputTexts::Text(TRequestField field) const {
    switch (field) {
    case TRequestField::rfSpan:
        return Span;
    case TRequestField::rfSagPercent:
        return SagPercent;
    case TRequestField::rfWindRegion:
        return WindRegion;
    case TRequestField::rfIceRegion:
        return IceRegion;
    case TRequestField::rfFamily:
        return Family;
    case TRequestField::rfFiberCount:
        return FiberCount;
    case TRequestField::rfTerrain:
        return Terrain;
    case TRequestField::rfSuspensionHeight:
        break;
    }
    return SuspensionHeight;
}

int32_t TerrainTypeOf(std::string_view text) {
    for (size_t i = 0; i < std::size(kTerrainTexts); ++i) {
        if (text == kTerrainTexts[i]) {
            return static_cast<int32_t>(i + 1);
        }
    }
    return 0;
}

int FamilyCodeOf(std::string_view text) {
    const TCableFamily* family = FindFamilyByDesignation(text);
    return family != nullptr ? family->FamilyCode : 0;
}

TCalcInput ParseCalcInput(const TInputTexts& texts, std::string_view decimalSeparator,
                          TFpGuard& guard) {
    using LD = long double;
    TCalcInput in;
    in.IceRegion = IntegerOf(texts, TRequestField::rfIceRegion);
    in.FiberCount = IntegerOf(texts, TRequestField::rfFiberCount);
    in.WindRegion = IntegerOf(texts, TRequestField::rfWindRegion);
    in.Span = RealOf(texts, TRequestField::rfSpan, decimalSeparator);
    in.SagPercent = RealOf(texts, TRequestField::rfSagPercent, decimalSeparator);
    // InitialSag, m: Span * SagPercent / 100.
    in.InitialSag =
        guard.Store(static_cast<LD>(in.Span) * in.SagPercent / 100, TQuantity::qInitialSag);
    in.SuspensionHeight = RealOf(texts, TRequestField::rfSuspensionHeight, decimalSeparator);
    // ReducedHeight, m: SuspensionHeight - (2/3) * InitialSag, 2/3 at full precision.
    in.ReducedHeight = guard.Store(in.SuspensionHeight - 2.0L / 3.0L * in.InitialSag,
                                   TQuantity::qReducedHeight);
    in.TerrainType = TerrainTypeOf(texts.Terrain);
    in.FamilyCode = FamilyCodeOf(texts.Family);
    in.FiberClass = FiberClassOf(*FindFamily(in.FamilyCode), in.FiberCount);
    return in;
}

} // namespace cable
