    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts for elastic section
  150            0.0000000E+00  1.1089455E+14                                   Line 4 : Num. Elas. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap. for linear EI
  7.3929700E+08  7.3929700E+07  1.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.4785940E+09  7.3929700E+07  2.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  2.2178910E+09  7.3929700E+07  3.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.9571880E+09  7.3929700E+07  4.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  3.6964850E+09  7.3929700E+07  5.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  4.4357820E+09  7.3929700E+07  6.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  5.1750790E+09  7.3929700E+07  7.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  5.9143760E+09  7.3929700E+07  8.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  6.6536730E+09  7.3929700E+07  9.0000000E+01                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  7.3929700E+09  7.3929700E+07  1.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  8.1322670E+09  7.3929700E+07  1.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  8.8715640E+09  7.3929700E+07  1.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  9.6108610E+09  7.3929700E+07  1.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  1.0350158E+10  7.3929700E+07  1.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  1.1089455E+10  7.3929700E+07  1.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  1.1828752E+10  7.3929700E+07  1.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  1.2568049E+10  7.3929700E+07  1.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  1.3307346E+10  7.3929700E+07  1.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.4046643E+10  7.3929700E+07  1.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.4785940E+10  7.3929700E+07  2.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.5525237E+10  7.3929700E+07  2.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.6264534E+10  7.3929700E+07  2.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.7003831E+10  7.3929700E+07  2.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.7743128E+10  7.3929700E+07  2.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.8482425E+10  7.3929700E+07  2.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.9221722E+10  7.3929700E+07  2.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.9961019E+10  7.3929700E+07  2.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  2.0700316E+10  7.3929700E+07  2.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  2.1439613E+10  7.3929700E+07  2.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  2.2178910E+10  7.3929700E+07  3.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  2.2918207E+10  7.3929700E+07  3.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  2.3657504E+10  7.3929700E+07  3.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  2.4396801E+10  7.3929700E+07  3.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  2.5136098E+10  7.3929700E+07  3.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  2.5875395E+10  7.3929700E+07  3.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  2.6614692E+10  7.3929700E+07  3.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  2.7353989E+10  7.3929700E+07  3.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  2.8093286E+10  7.3929700E+07  3.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  2.8832583E+10  7.3929700E+07  3.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  2.9571880E+10  7.3929700E+07  4.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  3.0311177E+10  7.3929700E+07  4.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  3.1050474E+10  7.3929700E+07  4.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  3.1789771E+10  7.3929700E+07  4.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  3.2529068E+10  7.3929700E+07  4.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  3.3268365E+10  7.3929700E+07  4.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  3.4007662E+10  7.3929700E+07  4.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  3.4746959E+10  7.3929700E+07  4.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  3.5486256E+10  7.3929700E+07  4.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  3.6225553E+10  7.3929700E+07  4.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  3.6964850E+10  7.3929700E+07  5.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  3.7704147E+10  7.3929700E+07  5.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  3.8443444E+10  7.3929700E+07  5.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  3.9182741E+10  7.3929700E+07  5.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  3.9922038E+10  7.3929700E+07  5.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  4.0661335E+10  7.3929700E+07  5.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  4.1400632E+10  7.3929700E+07  5.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  4.2139929E+10  7.3929700E+07  5.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  4.2879226E+10  7.3929700E+07  5.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  4.3618523E+10  7.3929700E+07  5.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  4.4357820E+10  7.3929700E+07  6.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  4.5097117E+10  7.3929700E+07  6.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  4.5836414E+10  7.3929700E+07  6.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  4.6575711E+10  7.3929700E+07  6.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  4.7315008E+10  7.3929700E+07  6.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  4.8054305E+10  7.3929700E+07  6.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  4.8793602E+10  7.3929700E+07  6.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  4.9532899E+10  7.3929700E+07  6.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  5.0272196E+10  7.3929700E+07  6.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  5.1011493E+10  7.3929700E+07  6.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  5.1750790E+10  7.3929700E+07  7.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  5.2490087E+10  7.3929700E+07  7.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  5.3229384E+10  7.3929700E+07  7.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  5.3968681E+10  7.3929700E+07  7.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  5.4707978E+10  7.3929700E+07  7.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  5.5447275E+10  7.3929700E+07  7.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  5.6186572E+10  7.3929700E+07  7.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  5.6925869E+10  7.3929700E+07  7.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  5.7665166E+10  7.3929700E+07  7.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  5.8404463E+10  7.3929700E+07  7.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  5.9143760E+10  7.3929700E+07  8.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  5.9883057E+10  7.3929700E+07  8.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  6.0622354E+10  7.3929700E+07  8.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  6.1361651E+10  7.3929700E+07  8.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  6.2100948E+10  7.3929700E+07  8.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  6.2840245E+10  7.3929700E+07  8.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  6.3579542E+10  7.3929700E+07  8.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  6.4318839E+10  7.3929700E+07  8.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  6.5058136E+10  7.3929700E+07  8.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  6.5797433E+10  7.3929700E+07  8.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  6.6536730E+10  7.3929700E+07  9.0000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  6.7276027E+10  7.3929700E+07  9.1000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  6.8015324E+10  7.3929700E+07  9.2000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  6.8754621E+10  7.3929700E+07  9.3000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  6.9493918E+10  7.3929700E+07  9.4000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  7.0233215E+10  7.3929700E+07  9.5000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  7.0972512E+10  7.3929700E+07  9.6000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  7.1711809E+10  7.3929700E+07  9.7000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  7.2451106E+10  7.3929700E+07  9.8000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  7.3190403E+10  7.3929700E+07  9.9000000E+02                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  7.3929700E+10  7.3929700E+07  1.0000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  7.4668997E+10  7.3929700E+07  1.0100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  7.5408294E+10  7.3929700E+07  1.0200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  7.6147591E+10  7.3929700E+07  1.0300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  7.6886888E+10  7.3929700E+07  1.0400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  7.7626185E+10  7.3929700E+07  1.0500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  7.8365482E+10  7.3929700E+07  1.0600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  7.9104779E+10  7.3929700E+07  1.0700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  7.9844076E+10  7.3929700E+07  1.0800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  8.0583373E+10  7.3929700E+07  1.0900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  8.1322670E+10  7.3929700E+07  1.1000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  8.2061967E+10  7.3929700E+07  1.1100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  8.2801264E+10  7.3929700E+07  1.1200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  8.3540561E+10  7.3929700E+07  1.1300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  8.4279858E+10  7.3929700E+07  1.1400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  8.5019155E+10  7.3929700E+07  1.1500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  8.5758452E+10  7.3929700E+07  1.1600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  8.6497749E+10  7.3929700E+07  1.1700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  8.7237046E+10  7.3929700E+07  1.1800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  8.7976343E+10  7.3929700E+07  1.1900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  8.8715640E+10  7.3929700E+07  1.2000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  8.9454937E+10  7.3929700E+07  1.2100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  9.0194234E+10  7.3929700E+07  1.2200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  9.0933531E+10  7.3929700E+07  1.2300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  9.1672828E+10  7.3929700E+07  1.2400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
  9.2412125E+10  7.3929700E+07  1.2500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=125
  9.3151422E+10  7.3929700E+07  1.2600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=126
  9.3890719E+10  7.3929700E+07  1.2700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=127
  9.4630016E+10  7.3929700E+07  1.2800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=128
  9.5369313E+10  7.3929700E+07  1.2900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=129
  9.6108610E+10  7.3929700E+07  1.3000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=130
  9.6847907E+10  7.3929700E+07  1.3100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=131
  9.7587204E+10  7.3929700E+07  1.3200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=132
  9.8326501E+10  7.3929700E+07  1.3300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=133
  9.9065798E+10  7.3929700E+07  1.3400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=134
  9.9805095E+10  7.3929700E+07  1.3500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=135
  1.0054439E+11  7.3929700E+07  1.3600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=136
  1.0128369E+11  7.3929700E+07  1.3700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=137
  1.0202299E+11  7.3929700E+07  1.3800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=138
  1.0276228E+11  7.3929700E+07  1.3900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=139
  1.0350158E+11  7.3929700E+07  1.4000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=140
  1.0424088E+11  7.3929700E+07  1.4100000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=141
  1.0498017E+11  7.3929700E+07  1.4200000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=142
  1.0571947E+11  7.3929700E+07  1.4300000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=143
  1.0645877E+11  7.3929700E+07  1.4400000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=144
  1.0719806E+11  7.3929700E+07  1.4500000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=145
  1.0793736E+11  7.3929700E+07  1.4600000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=146
  1.0867666E+11  7.3929700E+07  1.4700000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=147
  1.0941596E+11  7.3929700E+07  1.4800000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=148
  1.1015525E+11  7.3929700E+07  1.4900000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=149
  1.1089455E+11  7.3929700E+07  1.5000000E+03                                   Line 5 : Elastic Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=150
    0                                                                           Line 6 : number of output p-y curves
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.3823734E-02 -2.4739118E-08  2.0000000E+03 -0.0000000E+00  7.3929700E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  7.2000000E+00  1.2707370E-02  1.4400000E+04  1.9670625E+03 -9.1493066E+00  7.3929700E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  1.4400000E+01  1.1601104E-02  2.8325700E+04  1.8739849E+03 -1.6705590E+01  7.3929700E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  2.1600000E+01  1.0514700E-02  4.1385382E+04  1.7320824E+03 -2.2711752E+01  7.3929700E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  2.8800000E+01  9.4573155E-03  5.3267687E+04  1.5522667E+03 -2.7237069E+01  7.3929700E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  3.6000000E+01  8.4372827E-03  6.3738022E+04  1.3448661E+03 -3.0374218E+01  7.3929700E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  4.3200000E+01  7.4619435E-03  7.2633758E+04  1.1194707E+03 -3.2235596E+01  7.3929700E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  5.0400000E+01  6.5375356E-03  7.9858401E+04  8.8480554E+02 -3.2949179E+01  7.3929700E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  5.7600000E+01  5.6691249E-03  8.5374958E+04  6.4863352E+02 -3.2654159E+01  7.3929700E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  6.4800000E+01  4.8605797E-03  8.9198724E+04  4.1769094E+02 -3.1496556E+01  7.3929700E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  7.2000000E+01  4.1145812E-03  9.1389708E+04  1.9765340E+02 -2.9624985E+01  7.3929700E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  7.9200000E+01  3.4326658E-03  9.2044932E+04 -6.8687172E+00 -2.7186713E+01  7.3929700E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  8.6400000E+01  2.8152930E-03  9.1290798E+04 -1.9230776E+02 -2.4324131E+01  7.3929700E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  9.3600000E+01  2.2619338E-03  8.9275701E+04 -3.5609275E+02 -2.1171700E+01  7.3929700E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  1.0080000E+02  1.7711754E-03  8.6163062E+04 -4.9658328E+02 -1.7853448E+01  7.3929700E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  1.0800000E+02  1.3408351E-03  8.2124901E+04 -6.1298736E+02 -1.4481019E+01  7.3929700E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  1.1520000E+02  9.6808129E-04  7.7336044E+04 -7.0526730E+02 -1.1152296E+01  7.3929700E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  1.2240000E+02  6.4955606E-04  7.1969052E+04 -7.7403760E+02 -7.9505661E+00  7.3929700E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  1.2960000E+02  3.8149601E-04  6.6189903E+04 -8.2045872E+02 -4.9441882E+00  7.3929700E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  1.3680000E+02  1.5984876E-04  6.0154447E+04 -8.4613003E+02 -2.1867310E+00  7.3929700E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  1.4400000E+02 -1.9617789E-05  5.4005631E+04 -8.5298527E+02  2.8249616E-01  7.3929700E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.5120000E+02 -1.6121523E-04  4.7871459E+04 -8.4319302E+02  2.4375742E+00  7.3929700E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.5840000E+02 -2.6924488E-04  4.1863651E+04 -8.1906433E+02  4.2648389E+00  7.3929700E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.6560000E+02 -3.4791946E-04  3.6076932E+04 -7.8296935E+02  5.7615462E+00  7.3929700E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.7280000E+02 -4.0129665E-04  3.0588892E+04 -7.3726392E+02  6.9344061E+00  7.3929700E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.8000000E+02 -4.3322471E-04  2.5460332E+04 -6.8422710E+02  7.7980447E+00  7.3929700E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.8720000E+02 -4.4729981E-04  2.0736022E+04 -6.2600971E+02  8.3734524E+00  7.3929700E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.9440000E+02 -4.4683467E-04  1.6445792E+04 -5.6459400E+02  8.6864660E+00  7.3929700E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  2.0160000E+02 -4.3483764E-04  1.2605869E+04 -5.0176395E+02  8.7663267E+00  7.3929700E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  2.0880000E+02 -4.1400128E-04  9.2203914E+03 -4.3908552E+02  8.6443468E+00  7.3929700E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  2.1600000E+02 -3.8669953E-04  6.2830371E+03 -3.7789612E+02  8.3527098E+00  7.3929700E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  2.2320000E+02 -3.5499206E-04  3.7786873E+03 -3.1930204E+02  7.9234229E+00  7.3929700E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  2.3040000E+02 -3.2063496E-04  1.6850877E+03 -2.6418297E+02  7.3874295E+00  7.3929700E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  2.3760000E+02 -2.8509626E-04 -2.5547540E+01 -2.1320223E+02  6.7738872E+00  7.3929700E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  2.4480000E+02 -2.4957548E-04 -1.3850245E+03 -1.6682165E+02  6.1096077E+00  7.3929700E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  2.5200000E+02 -2.1502588E-04 -2.4277793E+03 -1.2531991E+02  5.4186523E+00  7.3929700E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  2.5920000E+02 -1.8217866E-04 -3.1896312E+03 -8.8813310E+01  4.7220710E+00  7.3929700E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  2.6640000E+02 -1.5156803E-04 -3.7066910E+03 -5.7277874E+01  4.0377724E+00  7.3929700E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  2.7360000E+02 -1.2355656E-04 -4.0144326E+03 -3.0572066E+01  3.3805075E+00  7.3929700E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  2.8080000E+02 -9.8360036E-05 -4.1469287E+03 -8.4592197E+00  2.7619498E+00  7.3929700E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  2.8800000E+02 -7.6071364E-05 -4.1362454E+03  9.3708786E+00  2.1908553E+00  7.3929700E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  2.9520000E+02 -5.6683055E-05 -4.0119881E+03  2.3281779E+01  1.6732838E+00  7.3929700E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  3.0240000E+02 -4.0107979E-05 -3.8009877E+03  3.3671916E+01  1.2128653E+00  7.3929700E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  3.0960000E+02 -2.6198181E-05 -3.5271125E+03  4.0958175E+01  8.1109567E-01  7.3929700E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  3.1680000E+02 -1.4761617E-05 -3.2111900E+03  4.5561653E+01  4.6764804E-01  7.3929700E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  3.2400000E+02 -5.5767621E-06 -2.8710247E+03  4.7895659E+01  1.8068709E-01  7.3929700E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  3.3120000E+02  1.5949115E-06 -2.5214925E+03  4.8355968E+01 -5.2823468E-02  7.3929700E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  3.3840000E+02  6.9984976E-06 -2.1746987E+03  4.7313219E+01 -2.3682916E-01  7.3929700E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  3.4560000E+02  1.0877171E-05 -1.8401822E+03  4.5107340E+01 -3.7591501E-01  7.3929700E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  3.5280000E+02  1.3465495E-05 -1.5251531E+03  4.2043820E+01 -4.7506268E-01  7.3929700E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  3.6000000E+02  1.4984373E-05 -1.2347512E+03  3.8391620E+01 -5.3943742E-01  7.3929700E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  3.6720000E+02  1.5637434E-05 -9.7231373E+02  3.4382501E+01 -5.7420658E-01  7.3929700E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  3.7440000E+02  1.5608703E-05 -7.3964315E+02  3.0211554E+01 -5.8438983E-01  7.3929700E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  3.8160000E+02  1.5061329E-05 -5.3726735E+02  2.6038686E+01 -5.7474031E-01  7.3929700E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  3.8880000E+02  1.4137219E-05 -3.6468608E+02  2.1990862E+01 -5.4965508E-01  7.3929700E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  3.9600000E+02  1.2957389E-05 -2.2059893E+02  1.8164899E+01 -5.1311262E-01  7.3929700E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  4.0320000E+02  1.1622874E-05 -1.0311154E+02  1.4630610E+01 -4.6863428E-01  7.3929700E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  4.1040000E+02  1.0216056E-05 -9.9181526E+00  1.1434165E+01 -4.1926695E-01  7.3929700E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  4.1760000E+02  8.8022837E-06  6.1540438E+01  8.6015041E+00 -3.6758337E-01  7.3929700E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  4.2480000E+02  7.4316638E-06  1.1394351E+02  6.1416945E+00 -3.1569708E-01  7.3929700E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  4.3200000E+02  6.1409419E-06  1.4998084E+02  4.0501458E+00 -2.6528869E-01  7.3929700E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  4.3920000E+02  4.9553875E-06  1.7226561E+02  2.3116003E+00 -2.1764062E-01  7.3929700E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  4.4640000E+02  3.8906269E-06  1.8326788E+02  9.0285475E-01 -1.7367758E-01  7.3929700E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  4.5360000E+02  2.9543749E-06  1.8526671E+02 -2.0482216E-01 -1.3401045E-01  7.3929700E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  4.6080000E+02  2.1480332E-06  1.8031844E+02 -1.0435927E+00 -9.8981371E-02  7.3929700E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  4.6800000E+02  1.4681320E-06  1.7023898E+02 -1.6472765E+00 -6.8708580E-02  7.3929700E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  4.7520000E+02  9.0760357E-07  1.5659766E+02 -2.0498930E+00 -4.3129322E-02  7.3929700E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  4.8240000E+02  4.5688242E-07  1.4072052E+02 -2.2845026E+00 -2.2040008E-02  7.3929700E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  4.8960000E+02  1.0483545E-07  1.2370083E+02 -2.3823245E+00 -5.1327436E-03  7.3929700E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  4.9680000E+02 -1.6047168E-07  1.0641505E+02 -2.3721023E+00  7.9722331E-03  7.3929700E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  5.0400000E+02 -3.5115987E-07  8.9542552E+01 -2.2796878E+00  1.7698457E-02  7.3929700E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  5.1120000E+02 -4.7906021E-07  7.3587544E+01 -2.1278110E+00  2.4489558E-02  7.3929700E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  5.1840000E+02 -5.5536048E-07  5.8902075E+01 -1.9360050E+00  2.8789888E-02  7.3929700E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  5.2560000E+02 -5.9035823E-07  4.5709073E+01 -1.7206561E+00  3.1029228E-02  7.3929700E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  5.3280000E+02 -5.9330446E-07  3.4124626E+01 -1.4951504E+00  3.1611262E-02  7.3929700E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  5.4000000E+02 -5.7232228E-07  2.4178908E+01 -1.2700904E+00  3.0905403E-02  7.3929700E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  5.4720000E+02 -5.3438569E-07  1.5835325E+01 -1.0535612E+00  2.9241585E-02  7.3929700E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  5.5440000E+02 -4.8534526E-07  9.0076260E+00 -8.5142437E-01  2.6907541E-02  7.3929700E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  5.6160000E+02 -4.2998862E-07  3.5748140E+00 -6.6762384E-01  2.4148161E-02  7.3929700E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  5.6880000E+02 -3.7212530E-07 -6.0615733E-01 -5.0449111E-01  2.1166487E-02  7.3929700E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  5.7600000E+02 -3.1468702E-07 -3.6898580E+00 -3.6303825E-01  1.8125972E-02  7.3929700E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  5.8320000E+02 -2.5983610E-07 -5.8339082E+00 -2.4323164E-01  1.5153641E-02  7.3929700E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  5.9040000E+02 -2.0907595E-07 -7.1923936E+00 -1.4424070E-01  1.2343844E-02  7.3929700E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  5.9760000E+02 -1.6335915E-07 -7.9109742E+00 -6.4658424E-02  9.7623429E-03  7.3929700E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  6.0480000E+02 -1.2318958E-07 -8.1234749E+00 -2.6921681E-03  7.4505061E-03  7.3929700E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  6.1200000E+02 -8.8716252E-08 -7.9497414E+00  4.3675618E-02  5.4294346E-03  7.3929700E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  6.1920000E+02 -5.9817331E-08 -7.4945460E+00  7.6555584E-02  3.7038892E-03  7.3929700E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  6.2640000E+02 -3.6173637E-08 -6.8473410E+00  9.8046885E-02  2.2659166E-03  7.3929700E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  6.3360000E+02 -1.7331343E-08 -6.0826709E+00  1.1015739E-01  1.0981139E-03  7.3929700E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  6.4080000E+02 -2.7542591E-09 -5.2610745E+00  1.1474598E-01  1.7649292E-04  7.3929700E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  6.4800000E+02  8.1337243E-09 -4.4303288E+00  1.1348392E-01 -5.2706533E-04  7.3929700E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  6.5520000E+02  1.5915131E-08 -3.6269061E+00  1.0783255E-01 -1.0427594E-03  7.3929700E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  6.6240000E+02  2.1153328E-08 -2.8775401E+00  9.9034308E-02 -1.4011964E-03  7.3929700E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  6.6960000E+02  2.4373774E-08 -2.2008121E+00  8.8114557E-02 -1.6320679E-03  7.3929700E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  6.7680000E+02  2.6050996E-08 -1.6086905E+00  7.5891839E-02 -1.7631314E-03  7.3929700E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  6.8400000E+02  2.6600193E-08 -1.1079696E+00  6.2994535E-02 -1.8194532E-03  7.3929700E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  6.9120000E+02  2.6372475E-08 -7.0156918E-01  4.9882187E-02 -1.8228654E-03  7.3929700E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  6.9840000E+02  2.5652811E-08 -3.8966610E-01  3.6870139E-02 -1.7915923E-03  7.3929700E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  7.0560000E+02  2.4659912E-08 -1.7063917E-01  2.4156395E-02 -1.7400034E-03  7.3929700E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  7.1280000E+02  2.3547358E-08 -4.1814012E-02  1.1849942E-02 -1.6784557E-03  7.3929700E+10 Line 10(100): nodal depth, y, M, V, p, EI
  7.2000000E+02  2.2405485E-08  0.0000000E+00  0.0000000E+00 -1.6131949E-03  7.3929700E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  2.0000000E+03  1.3823734E-02  9.2044932E+04  2.0000000E+03 -1.5505051E-04     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
