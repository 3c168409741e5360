Attribute VB_Name = "modReport"
' The yearly summary and the launcher of the entry form.
Option Explicit

Private mReportTitle As String

' Title printed above the summary; the budget year unless one was set.
Public Property Get ReportTitle() As String
    If Len(mReportTitle) = 0 Then
        ReportTitle = "Budget " & BudgetSettings.BudgetYear
    Else
        ReportTitle = mReportTitle
    End If
End Property

Public Property Let ReportTitle(ByVal Value As String)
    mReportTitle = Trim$(Value)
End Property

' Opens the entry form and books the expense when the user confirms it.
Public Sub AddExpense()
    Dim entry As clsExpense

    frmExpense.Show vbModal
    If Not frmExpense.Cancelled Then
        Set entry = frmExpense.Expense
        entry.AppendTo Sheet2
        Sheet2.Watch entry
        RecalculateBudget
        Application.StatusBar = "Entry " & NextEntryId & " booked: " & _
                                Format$(entry.Amount, BudgetSettings.AmountFormat)
    End If
    Unload frmExpense
End Sub

' Writes the balance of every month to the Immediate window.
Public Sub PrintSummary()
    Dim m As Integer

    Debug.Print ReportTitle
    For m = 1 To 12
        Debug.Print Format$(DateSerial(BudgetSettings.BudgetYear, m, 1), "mmmm"), _
                    Format$(MonthBalance(m), BudgetSettings.AmountFormat)
    Next m
End Sub

