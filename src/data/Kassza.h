#pragma once

// The cash desk's one writer: every entry of `cassa` (a cash settlement, a
// deposit, a withdrawal) is appended by the procedure sp_cassaad, which
// numbers it and carries the drawer's balance on.

#include <QString>

// Cash-desk entry kinds as `cassatip` spells them.
namespace KasszaTipus
{
inline constexpr char Fizetes = 'F'; // cash settlement of a service point
inline constexpr char Berakas = 'B'; // "Kp berakás"
inline constexpr char Kivetel = 'K'; // "Kp kivétel"
} // namespace KasszaTipus

// "CALL sp_cassaad(type, service point, amount, text);" with the text as an
// escaped literal. The service point is -1 for deposits and withdrawals; a
// withdrawal's amount is negative. Joins the caller's transaction when a
// guard is open. Throws DbHiba (an unknown type, a text over 50 characters,
// a server error).
void KasszaTetel(char tipus, int asztal, const QString& szoveg, double osszeg);

// The statement KasszaTetel sends.
QString KasszaTetelSql(char tipus, int asztal, const QString& szoveg, double osszeg);
