Attribute VB_Name = "modPlanung"
' Reiseplanung München: Kosten je Posten, Umrechnung in Euro und die Übersicht.
' Beträge stehen in Spalte C, die Währung in Spalte D (€, EUR oder CHF).
Option Explicit

Public Const STADT As String = "München"
Private Const EURO As String = "€"
Private Const EURO_JE_CHF As Double = 1.05
Private Const ERSTE_ZEILE As Long = 4

' Größe der Gruppe, aus Zelle B1; die Kosten werden auf alle gleich verteilt.
Private mPersonen As Integer

' Betrag mit Euro-Zeichen, z. B. „1.234,50 €“ – das Zahlenformat kommt aus Windows.
Public Function AlsEuro(ByVal Betrag As Currency) As String
    AlsEuro = Format$(Betrag, "#,##0.00") & " " & EURO
End Function

' Rechnet einen Betrag in Euro um; eine unbekannte Währung ist ein Fehler.
Public Function InEuro(ByVal Betrag As Currency, ByVal Waehrung As String) As Currency
    Select Case UCase$(Trim$(Waehrung))
        Case EURO, "EUR", "": InEuro = Betrag
        Case "CHF": InEuro = Betrag * EURO_JE_CHF
        Case Else: Err.Raise 5, "modPlanung.InEuro", "Unbekannte Währung: " & Waehrung
    End Select
End Function

' Schreibt die Übersicht neben die Tabelle: Gesamtsumme und Anteil pro Person.
Public Sub UebersichtErstellen()
    Dim zeile As Long
    Dim summe As Currency

    mPersonen = Val(Tabelle1.Range("B1").Value)
    If mPersonen < 1 Then
        MsgBox "Bitte zuerst die Größe der Gruppe in Zelle B1 eintragen.", vbExclamation, STADT
        Exit Sub
    End If

    For zeile = ERSTE_ZEILE To Tabelle1.Cells(Tabelle1.Rows.Count, 3).End(xlUp).Row
        summe = summe + InEuro(Tabelle1.Cells(zeile, 3).Value, Tabelle1.Cells(zeile, 4).Value)
    Next zeile

    Tabelle1.Range("F1").Value = "Gesamt: " & AlsEuro(summe)
    Tabelle1.Range("F2").Value = "Pro Person: " & AlsEuro(summe / mPersonen)
End Sub

' Einladung für einen Gast; Treffpunkt ist das Café an der Straße zum Marienplatz.
Public Function Einladungstext(ByVal Gast As String) As String
    Einladungstext = "Liebe(r) " & Gast & "," & vbLf & _
                     "wir treffen uns um 10 Uhr im Café an der Straße zum Marienplatz." & vbLf & _
                     "Viele Grüße aus " & STADT & " – bis bald!"
End Function
