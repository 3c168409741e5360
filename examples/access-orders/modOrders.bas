Attribute VB_Name = "modOrders"
' Order arithmetic and look-ups shared by the forms and the report.
Option Compare Database
Option Explicit

Public Const VAT_RATE As Double = 0.2

Public Enum OrderStatus
    osOpen = 0
    osShipped = 1
    osPaid = 2
    osCancelled = 9
End Enum

' Net total of an order, summed over its lines; 0 for an order without lines.
Public Function OrderTotal(ByVal OrderID As Long) As Currency
    OrderTotal = Nz(DSum("Quantity * UnitPrice * (1 - Discount)", "OrderLines", _
                         "OrderID = " & OrderID), 0)
End Function

Public Function GrossAmount(ByVal NetAmount As Currency) As Currency
    GrossAmount = Round(NetAmount * (1 + VAT_RATE), 2)
End Function

' Text shown for a status in forms and reports.
Public Function StatusText(ByVal Status As OrderStatus) As String
    Select Case Status
        Case osOpen: StatusText = "Open"
        Case osShipped: StatusText = "Shipped"
        Case osPaid: StatusText = "Paid"
        Case osCancelled: StatusText = "Cancelled"
        Case Else: StatusText = "?"
    End Select
End Function

' Opens the Orders form on one customer's orders.
Public Sub ShowOrdersOf(ByVal CustomerID As Long)
    DoCmd.OpenForm "Orders", acNormal, , "CustomerID = " & CustomerID
End Sub

' Shipped orders still unpaid after the given number of days.
Public Function CountOverdue(Optional ByVal Days As Integer = 30) As Long
    Dim rs As DAO.Recordset

    Set rs = CurrentDb.OpenRecordset( _
        "SELECT COUNT(*) AS N FROM Orders WHERE Status = " & osShipped & _
        " AND ShippedOn < Date() - " & Days, dbOpenSnapshot)
    CountOverdue = rs!N
    rs.Close
End Function
