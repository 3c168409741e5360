Attribute VB_Name = "modBudget"
' Monthly budget: totals per category and month, plan against actual, and small helpers.
Option Explicit

Public Const APP_TITLE As String = "Budget Tool"
Private Const FIRST_DATA_ROW As Long = 5
Private Const MONTHS_PER_YEAR As Integer = 12

#If VBA7 Then
    Private Declare PtrSafe Function GetModuleHandle Lib "kernel32" Alias "GetModuleHandleA" _
        (ByVal lpModuleName As String) As LongPtr
    Private Declare PtrSafe Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
#Else
    Private Declare Function GetModuleHandle Lib "kernel32" Alias "GetModuleHandleA" _
        (ByVal lpModuleName As String) As Long
    Private Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
#End If

Public Enum BudgetCategory
    bcHousing = 1
    bcFood
    bcTransport
    bcLeisure
    bcSavings
End Enum

Private Type MonthTotal
    Planned As Currency
    Actual As Currency
End Type

Public gLastRecalc As Date
Private mTotals(1 To MONTHS_PER_YEAR) As MonthTotal
Private mCount As Long

'------------------------------------------------------------------------
' RecalculateBudget
'
' Reads every row of the Expenses sheet (Sheet2), adds its amount to the
' month it was booked in, and writes actual and difference beside the
' planned amounts on the Budget sheet (Sheet1). Rows without a date are
' skipped; a row that cannot be read stops the run with a message.
'------------------------------------------------------------------------
Public Sub RecalculateBudget()
    Dim r As Long
    Dim lastRow As Long
    Dim m As Integer

    On Error GoTo Failed
    Application.ScreenUpdating = False
    Erase mTotals
    mCount = 0

    lastRow = Sheet2.Cells(Sheet2.Rows.Count, 1).End(xlUp).Row
    For r = FIRST_DATA_ROW To lastRow
        If IsDate(Sheet2.Cells(r, 1).Value) Then
            m = Month(Sheet2.Cells(r, 1).Value)
            mTotals(m).Actual = mTotals(m).Actual + Sheet2.Cells(r, 3).Value
            Touch
        End If
    Next r

    For m = 1 To MONTHS_PER_YEAR
        With Sheet1.Rows(FIRST_DATA_ROW + m - 1)
            mTotals(m).Planned = .Cells(1, 2).Value
            .Cells(1, 3).Value = mTotals(m).Actual
            .Cells(1, 4).Value = mTotals(m).Planned - mTotals(m).Actual
        End With
    Next m
    gLastRecalc = Now

Done:
    Application.ScreenUpdating = True
    Exit Sub

Failed:
    MsgBox "Recalculation stopped at row " & r & ": " & Err.Description, _
           vbExclamation, APP_TITLE
    Resume Done
End Sub

' Display name of a category, as listed in the entry form.
Public Function CategoryName(ByVal Category As BudgetCategory) As String
    Select Case Category
        Case bcHousing: CategoryName = "Housing"
        Case bcFood: CategoryName = "Food"
        Case bcTransport: CategoryName = "Transport"
        Case bcLeisure: CategoryName = "Leisure"
        Case bcSavings: CategoryName = "Savings"
        Case Else: CategoryName = "(unknown)"
    End Select
End Function

' Plan minus actual for one month (1 to 12); below zero means over budget.
Public Function MonthBalance(ByVal MonthIndex As Integer) As Currency
    If MonthIndex < 1 Or MonthIndex > MONTHS_PER_YEAR Then Err.Raise 9
    MonthBalance = mTotals(MonthIndex).Planned - mTotals(MonthIndex).Actual
End Function

' Sum of any number of amounts; text counts as zero.
Public Function SumAmounts(ParamArray Amounts() As Variant) As Currency
    Dim item As Variant

    For Each item In Amounts
        If IsNumeric(item) Then SumAmounts = SumAmounts + CCur(item)
    Next item
End Function

' Hands out entry numbers; the counter keeps its value as long as the project stays loaded.
Public Static Function NextEntryId() As Long
    Dim lastId As Long

    lastId = lastId + 1
    NextEntryId = lastId
End Function

' Text of an empty macro, for the "New macro" button of the Notes sheet.
' The closing line is part of the text, not of this function.
Public Function MacroStub(ByVal ProcName As String) As String
    MacroStub = "Sub " & ProcName & "()" & vbCrLf & _
                "    ' TODO: describe what " & ProcName & " does" & vbCrLf & _
                "End Sub"
End Function

' True when the given DLL is already loaded into Excel's process.
Public Function IsLibraryLoaded(ByVal LibName As String) As Boolean
    IsLibraryLoaded = (GetModuleHandle(LibName) <> 0)
End Function

' Waits without freezing the screen, for the progress display of long imports.
Public Sub Pause(ByVal Milliseconds As Long)
    Sleep Milliseconds
    DoEvents
End Sub

Rem Rows counted by the last recalculation.
Public Function EntriesCounted() As Long
    EntriesCounted = mCount
End Function

Private Sub Touch(): mCount = mCount + 1: End Sub
