#pragma once

// The orders of the turnover browser, read a page at a time. Ten years of
// history hold about half a million orders: the model counts them, then
// reads only the pages the grid shows (a page starts where the previous one
// ended, or, after a jump, at the order found by its position), and keeps a
// bounded number of pages in memory. The rows are those of vw_forglista1
// (the closed days of a period) or vw_forglistama1 (the business day in
// progress, read whole: it is one day).

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The position of an order in the list's order.
struct ForgListaKulcs {
    QDate datum;
    int muszak = 0;
    int rendeles = 0;
};

// The statements of the paged list of a period (history table `rendeles`).
// The count of the period's orders.
QString ForgListaDarabSql(const QDate& tol, const QDate& ig);
// The key of the order at a 0-based position.
QString ForgListaKulcsSql(const QDate& tol, const QDate& ig, int sorszam);
// At most `db` orders from a key on (the key's order included when
// `tole`, else the orders after it), columns as vw_forglista1.
QString ForgListaLapSql(const QDate& tol, const QDate& ig, const ForgListaKulcs& kulcs, bool tole,
                        int db);

class ForgListaModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The grid's columns.
    enum Oszlop { Datum, Muszak, Rendeles, AsztalNev, Ar, OszlopDarab };

    explicit ForgListaModell(QObject* szulo = nullptr);

    // The orders of the closed days of a period, or (ma) of the business day
    // in progress. Throws DbHiba; the model is empty then.
    void nyit(bool ma, const QDate& tol, const QDate& ig);
    void bezar();

    int rowCount(const QModelIndex& szulo = {}) const override;
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& index, int szerep = Qt::DisplayRole) const override;
    QVariant headerData(int szakasz, Qt::Orientation irany, int szerep) const override;

    // A field of a row (datum, muszak, rendeles, asztal, asztal_nev,
    // pincer_nev, ar), read on demand; an invalid variant when there is no
    // such row or field or the row could not be read.
    QVariant mezo(int sor, const QString& nev) const;

    // Rows per page (before nyit); pages kept in memory.
    void lapMeretBeallit(int n) { m_lapMeret = qMax(1, n); }
    int lapMeret() const { return m_lapMeret; }
    void lapKorlatBeallit(int n) { m_lapKorlat = qMax(2, n); }
    // The pages in memory now, and the statements run since nyit (tests).
    int betoltottLapok() const { return int(m_lapok.size()); }
    int lekerdezesek() const { return m_lekerdezesek; }

signals:
    // A page could not be read (the message of the error); shown once, the
    // page stays empty until the list is opened again.
    void olvasasiHiba(const QString& uzenet);

private:
    struct Lap {
        QList<QVariantList> sorok;
        quint64 hasznalat = 0;
    };
    const Lap* lap(int index) const;
    void lapBetolt(int index) const;
    void selejtez() const;

    bool m_ma = false;
    QDate m_tol, m_ig;
    int m_darab = 0;
    int m_lapMeret = 200;
    int m_lapKorlat = 50;
    QStringList m_mezok;
    mutable QHash<int, Lap> m_lapok;
    mutable quint64 m_ora = 0;
    mutable int m_lekerdezesek = 0;
    mutable bool m_hibas = false;
};
