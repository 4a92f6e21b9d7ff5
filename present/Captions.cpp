#include "Captions.h"

#include "NumberFormat.h"

#include <array>

namespace cable {

std::string_view LoadCaseCaption(TLoadCaseKind kind) {
    switch (kind) {
    case TLoadCaseKind::lcWindIce:
        return "Режим: максимальный ветер и максимальный гололед";
    case TLoadCaseKind::lcPlus5:
        return "Температура плюс 5 без ветра и гололеда";
    case TLoadCaseKind::lcPlus50:
        return "Максимальная температура: плюс 50 С";
    case TLoadCaseKind::lcMinus50:
        return "Минимальная температура: минус 50 С";
    case TLoadCaseKind::lcIceNoWind:
        return "Максимальный гололед без ветра";
    case TLoadCaseKind::lcWindNoIce:
        break;
    }
    return "Максимальный ветер без гололеда";
}

std::string ChoiceVerdict(double ratedLoad, std::string_view decimalSeparator) {
    constexpr std::string_view kPrefix = "Необходимо выбрать кабель на ";
    constexpr std::string_view kUnit = "кН";
    const std::string load = FormatGeneral(ratedLoad, decimalSeparator);
    std::string verdict;
    verdict.reserve(kPrefix.size() + load.size() + kUnit.size()); // one allocation
    verdict += kPrefix;
    verdict += load;
    verdict += kUnit;
    return verdict;
}

std::span<const TPageLine> ResultPageLines() {
    using F = TShownField;
    constexpr std::string_view kSag = "Стрела провиса, м";
    constexpr std::string_view kTension = "Растягивающая нагрузка, кН";
    const auto heading = [](TLoadCaseKind kind) { return LoadCaseCaption(kind); };
    // The pages "Результат выбора" and "Температуры и климатика".
    static const std::array<TPageLine, 24> kLines = {{
        {0, "Результат выбора", {}},
        {1, heading(TLoadCaseKind::lcWindIce), {}},
        {1, "Максимальное время действия: не более 15 ч. с повторяемостью раз в 25 лет", {}},
        {2, "Максимальная стрела провиса, м", F::sfSagWindIce},
        {2, "Максимальная растягивающая нагрузка кН", F::sfTensionWindIce},
        {1, heading(TLoadCaseKind::lcPlus5), {}},
        {2, kSag, F::sfSagPlus5},
        {2, kTension, F::sfTensionPlus5},
        {1, "Длительно допустимая растягивающая нагрузка, кН", F::sfLongTermLoad},
        {0, "Температуры и климатика", {}},
        {1, "Ветер и гололед отсутствуют", {}},
        {1, heading(TLoadCaseKind::lcPlus50), {}},
        {2, kSag, F::sfSagPlus50},
        {2, kTension, F::sfTensionPlus50},
        {1, heading(TLoadCaseKind::lcMinus50), {}},
        {2, kSag, F::sfSagMinus50},
        {2, kTension, F::sfTensionMinus50},
        {1, "Температура: минус 5 С", {}},
        {1, heading(TLoadCaseKind::lcIceNoWind), {}},
        {2, kSag, F::sfSagIceNoWind},
        {2, kTension, F::sfTensionIceNoWind},
        {1, heading(TLoadCaseKind::lcWindNoIce), {}},
        {2, kSag, F::sfSagWindNoIce},
        {2, kTension, F::sfTensionWindNoIce},
    }};
    return kLines;
}

std::string_view DecisionName(TWalkDecision decision) {
    switch (decision) {
    case TWalkDecision::wdChosen:
        return "chosen";
    case TWalkDecision::wdGiveUp:
        return "give up";
    case TWalkDecision::wdNextLevel:
        return "next level";
    case TWalkDecision::wdEndOfClass:
        return "end of class";
    case TWalkDecision::wdFault:
        break;
    }
    return "fault";
}

std::string_view DecisionCaption(TWalkDecision decision) {
    switch (decision) {
    case TWalkDecision::wdChosen:
        return "выбран";
    case TWalkDecision::wdGiveUp:
        return "подобрать невозможно";
    case TWalkDecision::wdNextLevel:
        return "следующий уровень";
    case TWalkDecision::wdEndOfClass:
        return "последний в классе";
    case TWalkDecision::wdFault:
        break;
    }
    return "ошибка вычисления";
}

} // namespace cable
