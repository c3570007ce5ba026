#pragma once

#include <QStringList>

// The item lists of the information layer's popups that count something, in full-width digits
// as the rest of the editor writes counts.

// "５回分" … "２０回分": bonus rows 5..20 of the slump graph.
QStringList SlumpGraphBonusMaxCountTexts();
// "５個(～499G)" … "２０個(～1999G)": games chips 5..20 of the slump graph, a chip per 100 games.
QStringList SlumpGraphGamesMaxCountTexts();
// "２ポイント" … "１６ポイント": the eight steps of the chips' darkening.
QStringList SlumpGraphGradationStepTexts();
// "１回分" … "１６回分": the games the payout log shows.
QStringList PayoutLogShowLogCountTexts();
